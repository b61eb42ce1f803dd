// Whether a downloaded program comes from the publisher the updater trusts: its Authenticode
// signature checked by the system, and the certificate that signed it pinned by thumbprint.
#pragma once
#include <windows.h>

#include <string>

namespace updater {

// The system's verdict on the file's embedded signature (WinVerifyTrust with the generic
// verification action, no user interface, no revocation look-up): 0 = valid, else the failure.
LONG VerifyAuthenticode(const std::string& path);

// The SHA-1 thumbprint of the certificate that signed the file, 40 lower-case hex digits; "" for a
// file without a signature the system can read.
std::string SignerThumbprint(const std::string& path);

// True when the file's signature is valid and its signer's thumbprint is `thumbprint` (40 hex
// digits, letter case ignored). No thumbprint trusts nothing.
bool IsTrustedProgram(const std::string& path, const std::string& thumbprint);

}  // namespace updater
