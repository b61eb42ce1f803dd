// The code-signature check on the fixtures made from the stand-in player: signed by the trusted
// test publisher, by another publisher, signed and then changed, not signed at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"
#include "updater/code_signature.h"

namespace {

std::string Fixture(const char* name) {
  return testsupport::BuildPath((std::string("tests/updater/fixtures/") + name).c_str());
}

std::string Thumbprint(const char* which) {
  const std::string text = testsupport::ReadWholeFile(Fixture("thumbprints.txt"));
  const std::string key = std::string(which) + "=";
  const size_t at = text.find(key);
  return at == std::string::npos ? std::string() : text.substr(at + key.size(), 40);
}

class SignatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    trusted_ = Thumbprint("trusted");
    foreign_ = Thumbprint("foreign");
    ASSERT_EQ(trusted_.size(), 40u);
    ASSERT_EQ(foreign_.size(), 40u);
  }
  std::string trusted_, foreign_;
};

TEST_F(SignatureTest, OnlyTheTrustedPublishersIntactProgramPasses) {
  struct Case {
    const char* file;
    bool trusted;
  };
  for (const Case& c : std::vector<Case>{{"signed.exe", true},
                                         {"foreign.exe", false},
                                         {"tampered.exe", false},
                                         {"unsigned.exe", false},
                                         {"missing.exe", false}}) {
    EXPECT_EQ(updater::IsTrustedProgram(Fixture(c.file), trusted_), c.trusted) << c.file;
  }
}

TEST_F(SignatureTest, TheSignerIsReadFromTheSignature) {
  EXPECT_EQ(updater::SignerThumbprint(Fixture("signed.exe")), trusted_);
  EXPECT_EQ(updater::SignerThumbprint(Fixture("foreign.exe")), foreign_);
  EXPECT_EQ(updater::SignerThumbprint(Fixture("unsigned.exe")), "");
}

TEST_F(SignatureTest, TheSystemJudgesTheSignature) {
  EXPECT_EQ(updater::VerifyAuthenticode(Fixture("signed.exe")), 0);
  // The foreign publisher's certificate is as self-made as the trusted one: the system's verdict
  // cannot tell them apart, the pinned thumbprint does.
  EXPECT_EQ(updater::VerifyAuthenticode(Fixture("foreign.exe")), updater::VerifyAuthenticode(Fixture("signed.exe")));
  EXPECT_NE(updater::VerifyAuthenticode(Fixture("tampered.exe")), 0);
  EXPECT_NE(updater::VerifyAuthenticode(Fixture("unsigned.exe")), 0);
}

TEST_F(SignatureTest, ThePinIgnoresLetterCaseAndNeedsAThumbprint) {
  std::string upper = trusted_;
  for (char& c : upper) c = char(toupper(static_cast<unsigned char>(c)));
  EXPECT_TRUE(updater::IsTrustedProgram(Fixture("signed.exe"), upper));
  EXPECT_FALSE(updater::IsTrustedProgram(Fixture("signed.exe"), ""));
  EXPECT_FALSE(updater::IsTrustedProgram(Fixture("signed.exe"), foreign_));
}

}  // namespace
