// An ActiveX file of the test packages: its DllRegisterServer leaves "<its path>.registered" beside it
// and, while the test holds the event "VantiroInstallerTestHold" unset, waits for it (at most 20 s),
// so that a test can act while the installer is inside a record.
#include <windows.h>

namespace {
HMODULE g_module = nullptr;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) g_module = module;
  return TRUE;
}

extern "C" __declspec(dllexport) HRESULT __stdcall DllRegisterServer() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(g_module, path, MAX_PATH - 16);
  lstrcatA(path, ".registered");
  HANDLE marker = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (marker != INVALID_HANDLE_VALUE) CloseHandle(marker);
  if (HANDLE hold = OpenEventA(SYNCHRONIZE, FALSE, "VantiroInstallerTestHold")) {
    WaitForSingleObject(hold, 20000);
    CloseHandle(hold);
  }
  return S_OK;
}
