#pragma once

namespace TuvoCore {

// Names the stores, folders and the gallery album use.
namespace GameIdentity {
inline constexpr const char* kProductName = "Tuvo Dress Up";
inline constexpr const char* kCompanyName = "Tuvo";
inline constexpr const char* kSchemeUrl = "tuvodressup";
inline constexpr const char* kAndroidIdentifier = "com.tuvo.dressup";
inline constexpr const char* kMakerPackagePrefix = "com.tuvo.";
}  // namespace GameIdentity

}  // namespace TuvoCore
