// What the program says when it cannot open a window at all: a stale
// DISPLAY, a Wayland session without Qt's Wayland plugin, a platform plugin
// that is missing. Qt itself would abort with its English advice to
// reinstall; the program says one Russian sentence and ends with status 1.
#pragma once

#include <QString>

// The sentence for Qt's fatal message about the platform, or an empty text
// when the message is about something else.
QString DisplayFailureText(const QString &qtMessage);

// Turns Qt's fatal platform messages into that sentence on standard error
// and exit status 1; every other message goes to Qt's own handler. Called
// before the application object is made.
void InstallDisplayFailureHandler();
// The application object is made: the platform's messages held back so far
// go on to Qt's handler.
void DisplayOpened();
