// Shell shortcuts through the system's WScript.Shell object, and the shell folders the installer
// puts them in.
#include <windows.h>
#include <ole2.h>
#include <shlobj.h>

#include "installer/handlers.h"

namespace installer {

namespace {

std::wstring Wide(const std::string& text) {
  int n = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::wstring wide(n > 0 ? n - 1 : 0, L'\0');
  if (n > 1) MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0], n);
  return wide;
}

// Calls a method or property of an automation object by name. kind: DISPATCH_METHOD,
// DISPATCH_PROPERTYPUT, ...; the arguments in call order.
HRESULT CallByName(IDispatch* object, const wchar_t* name, WORD kind, VARIANT* args, UINT count, VARIANT* result) {
  DISPID id = 0;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) return hr;
  // IDispatch takes its arguments last first.
  VARIANT reversed[4];
  for (UINT i = 0; i < count; ++i) reversed[i] = args[count - 1 - i];
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params = {reversed, nullptr, count, 0};
  if (kind == DISPATCH_PROPERTYPUT) {
    params.rgdispidNamedArgs = &named;
    params.cNamedArgs = 1;
  }
  return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &params, result, nullptr, nullptr);
}

VARIANT TextVariant(const std::string& text) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = SysAllocString(Wide(text).c_str());
  return v;
}

bool EndsWithLnk(const std::string& path) {
  if (path.size() < 4) return false;
  std::string end = path.substr(path.size() - 4);
  for (char& c : end)
    if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
  return end == ".lnk";
}

}  // namespace

void CreateShortcut(const std::string& linkPath, const std::string& targetPath) {
  const std::string link = EndsWithLnk(linkPath) ? linkPath : linkPath + ".lnk";
  CLSID clsid;
  if (FAILED(CLSIDFromProgID(L"WScript.Shell", &clsid))) return;
  IDispatch* shell = nullptr;
  if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                              reinterpret_cast<void**>(&shell))))
    return;
  VARIANT linkArg = TextVariant(link);
  VARIANT made;
  VariantInit(&made);
  if (SUCCEEDED(CallByName(shell, L"CreateShortcut", DISPATCH_METHOD, &linkArg, 1, &made)) &&
      made.vt == VT_DISPATCH && made.pdispVal) {
    VARIANT target = TextVariant(targetPath);
    CallByName(made.pdispVal, L"TargetPath", DISPATCH_PROPERTYPUT, &target, 1, nullptr);
    VariantClear(&target);
    CallByName(made.pdispVal, L"Save", DISPATCH_METHOD, nullptr, 0, nullptr);
  }
  VariantClear(&made);
  VariantClear(&linkArg);
  shell->Release();
}

std::string ProgramsFolder() {
  HKEY key = nullptr;
  std::string folder;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", 0,
                    KEY_READ, &key) == ERROR_SUCCESS) {
    char value[MAX_PATH * 2] = {};
    DWORD size = sizeof value - 1, type = 0;
    if (RegQueryValueExA(key, "Programs", nullptr, &type, reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ))
      folder = value;
    RegCloseKey(key);
  }
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder;
}

std::string DesktopFolder() {
  char buffer[257];
  memset(buffer, ' ', 256);
  buffer[256] = '\0';
  SHGetSpecialFolderPathA(nullptr, buffer, CSIDL_DESKTOPDIRECTORY, FALSE);
  return std::string(buffer);
}

}  // namespace installer
