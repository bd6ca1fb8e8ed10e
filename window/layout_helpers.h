// Small builders shared by the window layouts: a named control at its place,
// and a panel with the standard raised one-pixel bevel.
#pragma once

#include <QFrame>
#include <QRect>
#include <QWidget>

template <typename Widget>
Widget *Make(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1StringView(name));
    widget->setGeometry(geometry);
    return widget;
}

inline QFrame *MakePanel(QWidget *parent, const char *name, const QRect &geometry)
{
    QFrame *panel = Make<QFrame>(parent, name, geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}
