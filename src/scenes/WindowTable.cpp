#include "scenes/WindowTable.h"

#include "core/Constants.h"
#include "scenes/CategoriesTemplate.h"
#include "scenes/ForParentsTemplate.h"
#include "scenes/InfoWindowTemplates.h"
#include "scenes/MoreGamesTemplate.h"
#include "scenes/ParentsSettingsTemplate.h"
#include "scenes/RateUsTemplate.h"

namespace TuvoCore {

namespace WindowTable {

// The back key closes the first open window in this order, so the windows that open on top
// of the parents' menu come before it: the key takes away the one drawn in front.
TuvoCore::WindowTemplateTable Rows() {
    using Names = TuvoCore::Constants::WindowsNames;
    TuvoCore::WindowTemplateTable windows;
    windows.Add("Categories", CategoriesTemplate::Template());
    windows.Add(Names::kMoreGames, MoreGamesTemplate::Template());
    windows.Add(Names::kMessage, InfoWindowTemplates::Message());
    windows.Add(Names::kDataReport, ParentsSettingsTemplate::DataReport());
    windows.Add(Names::kParentsSettings, ParentsSettingsTemplate::Template());
    windows.Add(Names::kSignIn, InfoWindowTemplates::SignIn());
    windows.Add(Names::kPrivacyPolicy, InfoWindowTemplates::PrivacyPolicy());
    windows.Add(Names::kTermsOfUse, InfoWindowTemplates::TermsOfUse());
    windows.Add(Names::kRateUs, RateUsTemplate::Template());
    windows.Add(Names::kForParents, ForParentsTemplate::Template());
    return windows;
}

}  // namespace WindowTable

}  // namespace TuvoCore
