// What the windows look like and tell assistive technology, whatever the
// desktop: the light button-face palette the layouts' fixed colours were
// drawn for, the accessible roles the toolkit has no widget for, and a
// fixed size that no maximise changes.
#pragma once

#include <QPalette>

class QWidget;

// The palette of both windows: black text on the button face (#F0F0F0),
// white fields, set on each window so that a dark desktop palette does not
// put the layouts' navy, blue and black texts on a dark background.
QPalette LayoutPalette();

// Marks `panel` as a named group of controls (the band-count buttons) for
// assistive technology.
void MarkAsGroup(QWidget *panel, const QString &name);

// Keeps a window of fixed size from being maximised. X11 window managers
// take the window's flags and offer no maximise button; on Wayland, Qt's
// own title bar draws one for every window, which this makes do nothing:
// the window goes back to its normal state at once.
void RefuseMaximise(QWidget *window);
