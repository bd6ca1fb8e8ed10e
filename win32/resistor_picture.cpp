// Decoding the built-in resistor picture with WIC.
#include "resistor_picture.h"

#include "resource_ids.h"

#include <wincodec.h>

namespace {

// Releases a COM interface when it goes out of scope.
template <class Interface>
struct Held {
    Interface *p = nullptr;
    ~Held()
    {
        if (p)
            p->Release();
    }
    Interface **out() { return &p; }
    Interface *operator->() const { return p; }
};

} // namespace

HBITMAP LoadResistorPicture(HINSTANCE instance, std::wstring &why)
{
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(ResistorPictureId), MAKEINTRESOURCEW(10)); // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const void *bytes = loaded ? LockResource(loaded) : nullptr;
    const DWORD size = found ? SizeofResource(instance, found) : 0;
    if (!bytes || size == 0) {
        why = L"The resistor picture is missing from the program";
        return nullptr;
    }
    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HBITMAP bitmap = nullptr;
    {
        Held<IWICImagingFactory> factory;
        Held<IWICStream> stream;
        Held<IWICBitmapDecoder> decoder;
        Held<IWICBitmapFrameDecode> frame;
        Held<IWICFormatConverter> converter;
        UINT width = 0, height = 0;
        HRESULT hr = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                      reinterpret_cast<void **>(factory.out()));
        if (SUCCEEDED(hr))
            hr = factory->CreateStream(stream.out());
        if (SUCCEEDED(hr))
            hr = stream->InitializeFromMemory(static_cast<BYTE *>(const_cast<void *>(bytes)), size);
        if (SUCCEEDED(hr))
            hr = factory->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnDemand, decoder.out());
        if (SUCCEEDED(hr))
            hr = decoder->GetFrame(0, frame.out());
        if (SUCCEEDED(hr))
            hr = factory->CreateFormatConverter(converter.out());
        if (SUCCEEDED(hr))
            hr = converter->Initialize(frame.p, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                       WICBitmapPaletteTypeCustom);
        if (SUCCEEDED(hr))
            hr = converter->GetSize(&width, &height);
        if (SUCCEEDED(hr)) {
            BITMAPINFO info{};
            info.bmiHeader.biSize = sizeof info.bmiHeader;
            info.bmiHeader.biWidth = LONG(width);
            info.bmiHeader.biHeight = -LONG(height); // top-down
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 32;
            info.bmiHeader.biCompression = BI_RGB;
            void *pixels = nullptr;
            bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
            if (!bitmap)
                hr = E_OUTOFMEMORY;
            else
                hr = converter->CopyPixels(nullptr, width * 4, width * height * 4, static_cast<BYTE *>(pixels));
            if (FAILED(hr) && bitmap) {
                DeleteObject(bitmap);
                bitmap = nullptr;
            }
        }
        if (FAILED(hr))
            why = L"The resistor picture cannot be decoded";
    }
    if (SUCCEEDED(init))
        CoUninitialize();
    return bitmap;
}
