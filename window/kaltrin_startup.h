// The program's start: what the entry does between making the application
// object and running its message loop.
#pragma once

// The application's title, version and application id.
void ApplyApplicationIdentity();

// The style's menu bar answers Alt alone, as desktop programs do; F10 is the
// main window's own shortcut.
void ApplyApplicationStyle();

// Qt's own texts in Russian, where the system has Qt's Russian translation.
void InstallQtTranslation();

// Sets the application's title and looks, creates and shows the windows.
void KaltrinStart();
