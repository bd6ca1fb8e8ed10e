// The Win32 window's resources, by number (kaltrin_window.rc).
#pragma once

#define ResistorPictureId 101
