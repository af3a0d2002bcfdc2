#pragma once

// Names of the analytics user properties and super properties.
struct TrackPropertyDefine {
    // User properties added to.
    static constexpr const char* LOGIN_TIMES = "login_times";
    static constexpr const char* LOGIN_DAYS = "login_days";
    static constexpr const char* PLAYTIME = "playtime";
    static constexpr const char* GET_COIN = "get_coin";
    static constexpr const char* GET_GEM = "get_gem";
    static constexpr const char* SPEND_COIN = "spend_coin";
    static constexpr const char* SPEND_GEM = "spend_gem";
    static constexpr const char* TOTAL_AD_NUM = "total_ad_num";
    static constexpr const char* TOTAL_PURCHASE_NUM = "total_purchase_num";
    // User properties set.
    static constexpr const char* AD_USER = "ad_user";
    static constexpr const char* PURCHASE_USER = "purchase_user";
    static constexpr const char* FIRST_RECHARGE_TIME = "first_recharge_time";
    static constexpr const char* LAST_RECHARGE_TIME = "last_recharge_time";
    // Super properties, riding on every event.
    static constexpr const char* LEVEL_ID = "level_id";
    static constexpr const char* PROGRESS_ID = "progress_id";
    static constexpr const char* LOGIN_DAY = "login_day";
};
