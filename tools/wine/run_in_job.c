/* Runs one program of the test run in a job of its own: every process it starts, and every process
 * those start, belong to the job, and all of them end with it.
 *
 * Wine starts a program's children outside the Linux process tree of their parent (they are
 * reparented to init), so a test program that ctest ends at its time-out, or one that crashes,
 * would leave the players, updaters and installers it started running on the display until the
 * end of the whole run, in front of the next test's windows. The job is made to end its processes
 * when its last handle closes: when this runner ends normally (after the program ended), and also
 * when it is killed, since the wineserver closes a dead process's handles.
 *
 * Usage: run_in_job.exe PROGRAM [ARGUMENTS...]  (PROGRAM may be a Linux path)
 * The exit code is the program's. */
#include <stdio.h>
#include <windows.h>
#include <wchar.h>


/* The start of the next token of a command line after the one at `s` (quotes kept together). */
static const WCHAR *SkipToken(const WCHAR *s) {
  BOOL quoted = FALSE;
  while (*s == L' ' || *s == L'\t') ++s;
  for (; *s; ++s) {
    if (*s == L'\\' && s[1] == L'"') {
      ++s;
      continue;
    }
    if (*s == L'"') quoted = !quoted;
    else if (!quoted && (*s == L' ' || *s == L'\t')) break;
  }
  return s;
}

/* The program's name as Windows names it: a Linux path goes through wine's own conversion. */
static WCHAR *WindowsProgramName(const WCHAR *begin, const WCHAR *end) {
  size_t n = (size_t)(end - begin);
  WCHAR *name = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, (n + 1) * sizeof(WCHAR));
  if (!name) return NULL;
  memcpy(name, begin, n * sizeof(WCHAR));
  if (n >= 2 && name[0] == L'"' && name[n - 1] == L'"') {
    memmove(name, name + 1, (n - 2) * sizeof(WCHAR));
    name[n - 2] = 0;
  }
  if (name[0] == L'/') {
    typedef WCHAR *(CDECL * ToDos)(const char *);
    ToDos toDos = (ToDos)GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_dos_file_name");
    char unixName[4 * MAX_PATH];
    if (toDos && WideCharToMultiByte(CP_UTF8, 0, name, -1, unixName, sizeof unixName, NULL, NULL)) {
      WCHAR *dos = toDos(unixName);
      if (dos) {
        HeapFree(GetProcessHeap(), 0, name);
        return dos; /* from the process heap too */
      }
    }
  }
  return name;
}

static void Say(const char *text) {
  DWORD written;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, lstrlenA(text), &written, NULL);
}

int wmain(void) {
  const WCHAR *line = GetCommandLineW();
  const WCHAR *programStart = SkipToken(line);
  while (*programStart == L' ' || *programStart == L'\t') ++programStart;
  const WCHAR *programEnd = SkipToken(programStart);
  if (programEnd == programStart) {
    Say("usage: run_in_job.exe PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  WCHAR *program = WindowsProgramName(programStart, programEnd);
  if (!program) return 3;
  size_t commandSize = lstrlenW(program) + lstrlenW(programEnd) + 3;
  WCHAR *command = HeapAlloc(GetProcessHeap(), 0, commandSize * sizeof(WCHAR));
  if (!command) return 3;
  lstrcpyW(command, L"\"");
  lstrcatW(command, program);
  lstrcatW(command, L"\"");
  lstrcatW(command, programEnd);

  HANDLE job = CreateJobObjectW(NULL, NULL);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits;
  ZeroMemory(&limits, sizeof limits);
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!job || !SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
    Say("run_in_job: cannot make the job\n");
    return 3;
  }

  STARTUPINFOW si;
  ZeroMemory(&si, sizeof si);
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION pi;
  if (!CreateProcessW(NULL, command, NULL, NULL, TRUE, CREATE_SUSPENDED, NULL, NULL, &si, &pi)) {
    Say("run_in_job: cannot start the program\n");
    return 3;
  }
  if (!AssignProcessToJobObject(job, pi.hProcess)) {
    Say("run_in_job: cannot put the program in the job\n");
    TerminateProcess(pi.hProcess, 3);
    return 3;
  }
  ResumeThread(pi.hThread);
  CloseHandle(pi.hThread);
  WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hProcess);

  /* What the program left running ends now, before the next test starts. */
  TerminateJobObject(job, 1);
  DWORD left = 0;
  for (int i = 0; i < 100; ++i) {
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting;
    if (!QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting, sizeof accounting, NULL))
      break;
    left = accounting.ActiveProcesses;
    if (left == 0) break;
    Sleep(50);
  }
  /* Said, not hidden: a process still ending here may still be on the display for the next test. */
  if (left) fprintf(stderr, "run_in_job: %lu process(es) of the job still ending after 5 s\n", (unsigned long)left);
  CloseHandle(job);
  return (int)code;
}
