/*
 * Appends a record to `calls` for each host call, with an empty argument where there is none, so
 * tests can compare whole sequences.
 */
#include "support/RecordingIosHost.h"

namespace Engine {

void RecordingIosHost::EventHappened(const std::string& eventName) { calls.push_back({"EventHappened", eventName}); }
void RecordingIosHost::ShowHud() { calls.push_back({"ShowHud", std::string()}); }
void RecordingIosHost::HideHud() { calls.push_back({"HideHud", std::string()}); }

std::string RecordingIosHost::GetCountryCode() {
    calls.push_back({"GetCountryCode", std::string()});
    return countryCode;
}

}  // namespace Engine
