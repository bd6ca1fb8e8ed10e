// The resistor picture, a JPEG built into the program as a resource,
// decoded by Windows' own decoder (WIC) into a bitmap the window shows.
#pragma once

#include <windows.h>

#include <string>

// The picture as a device-independent bitmap, or nullptr with the reason in
// `why` when the resource is missing or does not decode.
HBITMAP LoadResistorPicture(HINSTANCE instance, std::wstring &why);
