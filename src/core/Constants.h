#pragma once

namespace TuvoCore {

// Names and numbers shared across the framework and the game.
struct Constants {
    // Every scene change outside these names goes by build index.
    struct ScenesNames {
        static constexpr const char* Start = "Start";
        static constexpr const char* CompanySplash = "CompanySplash";
        static constexpr const char* Home = "Home";
        static constexpr const char* Languages = "Languages";
    };
    // Names under which windows are opened through the window manager.
    struct WindowsNames {
        static constexpr const char* RateUs = "RateUs";
        static constexpr const char* ForParents = "ForParents";
        static constexpr const char* MoreGames = "MoreGames";
        static constexpr const char* SignIn = "SignIn";
        static constexpr const char* PrivacyPolicy = "PrivacyPolicy";
        static constexpr const char* TermsOfUse = "TermsOfUse";
        static constexpr const char* Message = "Message";
        static constexpr const char* ParentsSettings = "ParentsSettings";
        static constexpr const char* DataReport = "DataReport";
    };
    // Keys in the stored preferences.
    struct PreferenceKeys {
        static constexpr const char* HIDE_RATE_US_FOREVER = "tuvocore_hide_rate_us_forever";
        static constexpr const char* APP_LAUNCH = "tuvocore_app_launch";
        static constexpr const char* FINISH_GAME = "tuvocore_finish_game";
        static constexpr const char* COUNTRY = "tuvocore_country";
        static constexpr const char* LANGUAGE = "tuvocore_language";
        static constexpr const char* MUSIC_VOLUME = "tuvocore_music_volume";
        // float: the music volume the speaker button gives back when it unmutes.
        static constexpr const char* MUSIC_VOLUME_BEFORE_MUTE = "tuvocore_music_volume_before_mute";
        static constexpr const char* EFFECTS_VOLUME = "tuvocore_effects_volume";
        static constexpr const char* SHOW_OTHER_GAMES = "tuvocore_show_other_games";
        // int: 1 = a tap on a thumbnail puts its item on at once; 0 (default) = a tap is a click.
        static constexpr const char* TAP_PUTS_ITEM_ON = "tuvocore_tap_puts_item_on";
    };
    // Width divided by height.
    struct AspectRatios {
        static constexpr float VERY_TALL_SCREEN = 0.5f;
        static constexpr float TALL_SCREEN = 0.625f;
        static constexpr float WIDE_SCREEN = 1.6f;
        static constexpr float VERY_WIDE_SCREEN = 2.0f;
    };
};

}  // namespace TuvoCore
