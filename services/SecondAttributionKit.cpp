/*
 * Records the second attribution kit's start and its token events as sink entries. Configure has
 * to come before Start, because Start reads the token, the environment and the callback, and takes
 * effect only once.
 */
#include "services/SecondAttributionKit.h"

#include <utility>

#include "engine/core/Log.h"

void SecondAttributionKit::Configure(std::string appToken, std::string environment, bool sendInBackground,
                                     AttributionChanged onAttributionChanged) {
    _appToken = std::move(appToken);
    _environment = std::move(environment);
    _sendInBackground = sendInBackground;
    _onAttributionChanged = std::move(onAttributionChanged);
}

void SecondAttributionKit::Start() {
    if (_started)
        return;
    _started = true;
    // A missing token does not stop the kit: the start entry is still written, with app_token_set
    // false.
    if (_appToken.empty())
        engine::Log::Warning("Second attribution kit: no app token is set; its events stay local");
    engine::AnalyticsParams params;
    params.Set("environment", _environment);
    params.Set("send_in_background", _sendInBackground);
    params.Set("app_token_set", !_appToken.empty()); // the token itself is never written out
    Emit("start", {}, std::move(params));
    // Calling an empty std::function throws, so the callback is optional. The entry goes first,
    // which puts whatever the callback writes after it.
    if (_onAttributionChanged) {
        Emit("attribution_changed", {}, engine::AnalyticsParams{});
        _onAttributionChanged();
    }
}

void SecondAttributionKit::TrackEvent(std::string_view eventToken,
                                      const engine::AnalyticsTextParams& partnerParameters) const {
    Emit("event", eventToken, partnerParameters);
}
