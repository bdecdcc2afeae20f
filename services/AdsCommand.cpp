/*
 * Acts only when body element 1 is true, the place where AdVideoAction puts its seen flag.
 */
#include "services/AdsCommand.h"

#include "services/AnalyzeBaseData.h"
#include "services/InterstitialAdSManager.h"

void AdsCommand::Execute(const Mvc::Interfaces::NotificationPtr& notification) {
  if (!notification->Bodys()[1].AsBool()) return;
  InterstitialAdSManager::Instance().ResetTimestamp();
  AnalyzeBaseData::Instance().AddTotalAds();
}
