#pragma once
// The consent tip and the two documents, in Chinese and in English, built into
// the program as text assets. The tip names the documents with the
// placeholders "|policy|" and "|agreement|".

#include <memory>
#include <string_view>

#include "engine/core/Asset.h"

class PrivacyTexts {
 public:
  static constexpr const char* kTipCn = "tip_cn";
  static constexpr const char* kTipEn = "tip_en";
  static constexpr const char* kPolicyCn = "policy_cn";
  static constexpr const char* kPolicyEn = "policy_en";
  static constexpr const char* kAgreementCn = "agreement_cn";
  static constexpr const char* kAgreementEn = "agreement_en";

  // The built-in text of `name`, loaded once; null (logged) for a name that is not built in.
  static std::shared_ptr<engine::TextAsset> Load(std::string_view name);
};
