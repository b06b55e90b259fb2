#pragma once
#include "localization/CountryLanguages.h"

namespace TuvoCore {

// The countries and languages the game supports, as set on the localization service's
// template: the first country and its first language are the project's defaults.
namespace LocalizationTables {
TuvoCore::CountryLanguages SupportedCountries();
}

}  // namespace TuvoCore
