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
    windows.Add(Names::MoreGames, MoreGamesTemplate::Template());
    windows.Add(Names::Message, InfoWindowTemplates::Message());
    windows.Add(Names::DataReport, ParentsSettingsTemplate::DataReport());
    windows.Add(Names::ParentsSettings, ParentsSettingsTemplate::Template());
    windows.Add(Names::SignIn, InfoWindowTemplates::SignIn());
    windows.Add(Names::PrivacyPolicy, InfoWindowTemplates::PrivacyPolicy());
    windows.Add(Names::TermsOfUse, InfoWindowTemplates::TermsOfUse());
    windows.Add(Names::RateUs, RateUsTemplate::Template());
    windows.Add(Names::ForParents, ForParentsTemplate::Template());
    return windows;
}

}  // namespace WindowTable

}  // namespace TuvoCore
