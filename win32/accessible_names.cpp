// Windows' annotation service, for the controls the screen reader would
// otherwise find unnamed.
#include "accessible_names.h"

#include <initguid.h>

#include <oleacc.h>

namespace {

// The annotation service, with COM kept up for the call.
class Services {
public:
    Services()
    {
        const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        started = SUCCEEDED(init);
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                    reinterpret_cast<void **>(&services))))
            services = nullptr;
    }
    ~Services()
    {
        if (services)
            services->Release();
        if (started)
            CoUninitialize();
    }
    Services(const Services &) = delete;
    Services &operator=(const Services &) = delete;

    IAccPropServices *operator->() const { return services; }
    explicit operator bool() const { return services != nullptr; }

private:
    IAccPropServices *services = nullptr;
    bool started = false;
};

} // namespace

bool Annotate(HWND window, const Annotation &annotation)
{
    Services services;
    if (!services)
        return false;
    bool done = SUCCEEDED(
        services->SetHwndPropStr(window, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, annotation.name.c_str()));
    if (annotation.role != 0) {
        VARIANT role;
        VariantInit(&role);
        role.vt = VT_I4;
        role.lVal = annotation.role;
        done =
            SUCCEEDED(services->SetHwndProp(window, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, role)) && done;
    }
    if (!annotation.description.empty())
        done = SUCCEEDED(services->SetHwndPropStr(window, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                                                  annotation.description.c_str())) &&
               done;
    return done;
}

void ClearAnnotation(HWND window)
{
    Services services;
    if (!services)
        return;
    const MSAAPROPID props[] = {PROPID_ACC_NAME, PROPID_ACC_ROLE, PROPID_ACC_DESCRIPTION};
    services->ClearHwndProps(window, DWORD(OBJID_CLIENT), CHILDID_SELF, props, 3);
}
