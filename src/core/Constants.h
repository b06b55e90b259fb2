#pragma once

namespace TuvoCore {

// Names and numbers shared across the framework and the game.
struct Constants {
    // Every scene change outside these names goes by build index.
    struct ScenesNames {
        static constexpr const char* kStart = "Start";
        static constexpr const char* kCompanySplash = "CompanySplash";
        static constexpr const char* kHome = "Home";
        static constexpr const char* kLanguages = "Languages";
    };
    // Names under which windows are opened through the window manager.
    struct WindowsNames {
        static constexpr const char* kRateUs = "RateUs";
        static constexpr const char* kForParents = "ForParents";
        static constexpr const char* kMoreGames = "MoreGames";
        static constexpr const char* kSignIn = "SignIn";
        static constexpr const char* kPrivacyPolicy = "PrivacyPolicy";
        static constexpr const char* kTermsOfUse = "TermsOfUse";
        static constexpr const char* kMessage = "Message";
        static constexpr const char* kParentsSettings = "ParentsSettings";
        static constexpr const char* kDataReport = "DataReport";
    };
    // Keys in the stored preferences.
    struct PreferenceKeys {
        static constexpr const char* kHideRateUsForever = "tuvocore_hide_rate_us_forever";
        static constexpr const char* kAppLaunch = "tuvocore_app_launch";
        static constexpr const char* kFinishGame = "tuvocore_finish_game";
        static constexpr const char* kCountry = "tuvocore_country";
        static constexpr const char* kLanguage = "tuvocore_language";
        static constexpr const char* kMusicVolume = "tuvocore_music_volume";
        // float: the music volume the speaker button gives back when it unmutes.
        static constexpr const char* kMusicVolumeBeforeMute = "tuvocore_music_volume_before_mute";
        static constexpr const char* kEffectsVolume = "tuvocore_effects_volume";
        static constexpr const char* kShowOtherGames = "tuvocore_show_other_games";
        // int: 1 = a tap on a thumbnail puts its item on at once; 0 (default) = a tap is a click.
        static constexpr const char* kTapPutsItemOn = "tuvocore_tap_puts_item_on";
    };
    // Width divided by height.
    struct AspectRatios {
        static constexpr float kVeryTallScreen = 0.5f;
        static constexpr float kTallScreen = 0.625f;
        static constexpr float kWideScreen = 1.6f;
        static constexpr float kVeryWideScreen = 2.0f;
    };
};

}  // namespace TuvoCore
