/*
 * Decides whether a program file may be trusted by joining the system's signature verdict with a
 * pinned certificate thumbprint. A TrustCheck object runs one verification when it is built and
 * holds its state open, so the verdict and the signing certificate come from the same pass. The
 * certificate is turned into hex text while that object lives, and the text is compared with the
 * normalised pin.
 */
#include "updater/code_signature.h"

#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>

#include <vector>

#include "updater/updater_settings.h"

namespace updater {

namespace {

constexpr DWORD kSha1Bytes = 20;

// The length -1 makes the count include the closing null, which the last resize drops: "a.exe"
// gives n = 6 and a string of 5. A failed conversion gives an empty string, which TrustCheck
// reports as no signature.
std::wstring Wide(const std::string& text) {
  const int n = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring wide(size_t(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0], n);
  wide.resize(size_t(n - 1));
  return wide;
}

// High half first: the byte 0xA5 becomes "a5", so a 20-byte hash gives 40 digits.
std::string Hex(const BYTE* bytes, DWORD count) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (DWORD i = 0; i < count; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

// One verification of the file; the state it keeps is released with the object.
class TrustCheck {
 public:
  explicit TrustCheck(const std::string& path) : path_(Wide(path)) {
    file_.cbStruct = sizeof file_;
    file_.pcwszFilePath = path_.c_str();
    data_.cbStruct = sizeof data_;
    data_.dwUIChoice = WTD_UI_NONE;
    data_.fdwRevocationChecks = WTD_REVOKE_NONE;
    data_.dwUnionChoice = WTD_CHOICE_FILE;
    data_.pFile = &file_;
    data_.dwStateAction = WTD_STATEACTION_VERIFY;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    result_ = path_.empty() ? LONG(TRUST_E_NOSIGNATURE)
                            : WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data_);
  }
  // The verify action leaves its state allocated until this closing call; a certificate got from
  // Signer() belongs to that state and must not be used afterwards.
  ~TrustCheck() {
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    data_.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data_);
  }
  // A copy's data_ would still point at the first object's file_, and both destructors would
  // release the same state.
  TrustCheck(const TrustCheck&) = delete;
  TrustCheck& operator=(const TrustCheck&) = delete;

  LONG result() const { return result_; }

  // The certificate that signed the file (the first of the signer's chain), null when none.
  PCCERT_CONTEXT Signer() const {
    if (!data_.hWVTStateData) return nullptr;
    CRYPT_PROVIDER_DATA* provider = WTHelperProvDataFromStateData(data_.hWVTStateData);
    if (!provider) return nullptr;
    CRYPT_PROVIDER_SGNR* signer = WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0);
    if (!signer || signer->csCertChain == 0 || !signer->pasCertChain) return nullptr;
    return signer->pasCertChain[0].pCert;
  }

 private:
  std::wstring path_;
  WINTRUST_FILE_INFO file_ = {};
  WINTRUST_DATA data_ = {};
  LONG result_ = 0;
};

std::string Thumbprint(PCCERT_CONTEXT certificate) {
  if (!certificate) return std::string();
  BYTE hash[kSha1Bytes] = {};
  DWORD size = sizeof hash;
  if (!CertGetCertificateContextProperty(certificate, CERT_SHA1_HASH_PROP_ID, hash, &size) || size != kSha1Bytes)
    return std::string();
  return Hex(hash, size);
}

}  // namespace

LONG VerifyAuthenticode(const std::string& path) { return TrustCheck(path).result(); }

std::string SignerThumbprint(const std::string& path) {
  TrustCheck check(path);
  return Thumbprint(check.Signer());
}

bool IsTrustedProgram(const std::string& path, const std::string& thumbprint) {
  const std::string wanted = NormalizeThumbprint(thumbprint);
  if (wanted.empty()) return false;
  TrustCheck check(path);
  if (check.result() != 0) return false;
  // Both sides are lower-case hex by now, so plain equality is enough.
  const std::string signer = Thumbprint(check.Signer());
  return !signer.empty() && signer == wanted;
}

}  // namespace updater
