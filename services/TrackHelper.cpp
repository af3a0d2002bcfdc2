/*
 * Gives the game one place to report analytics, and passes each report to the kits that are
 * switched on, which share one sink. Initialize builds the pool, the sink and the kits. An event
 * then starts with Alloc, is filled by the caller, and ends in TrackEvent, SetUserData or
 * TrackTimeEventEnd, which hand the record back to the pool. Reports for the product kit are
 * dropped while that kit is absent. Stopping flushes the sink before everything is let go.
 */
#include "services/TrackHelper.h"

#include <memory>
#include <random>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/services/JsonLinesAnalyticsSink.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/GamePrefs.h"
#include "services/EventTrackPool.h"
#include "services/FirstAttributionKit.h"
#include "services/ProductAnalyticsKit.h"
#include "services/SecondAttributionKit.h"
#include "services/TrackDefine.h"
#include "services/TrackPropertyDefine.h"

namespace {

// A kit pointer is null while the hub is stopped or the kit's setting is off, so users test it
// first. The pool exists whichever kits are on, and so marks the hub as initialised.
struct Hub {
    std::string dataDir; // the data folder the kits were started in
    std::shared_ptr<engine::IAnalyticsSink> pendingSink;
    std::shared_ptr<engine::IAnalyticsSink> sink;
    std::unique_ptr<EventTrackPool> pool;
    std::unique_ptr<FirstAttributionKit> first;
    std::unique_ptr<SecondAttributionKit> second;
    std::unique_ptr<ProductAnalyticsKit> product;
};

Hub& State() {
    static Hub hub;
    return hub;
}

// Started inside a running application, the kits, the pool and the sink go with it, after the
// game's modules (which report to them to the end) and before the engine services.
struct HubLifetime {
    HubLifetime() = default;
    // A copy would shut the hub down when it was destroyed, so copying is ruled out.
    HubLifetime(const HubLifetime&) = delete;
    HubLifetime& operator=(const HubLifetime&) = delete;
    ~HubLifetime() { TrackHelper::Shutdown(); }
};

// A random version-4 GUID in its usual text form.
std::string NewGuid() {
    std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 32; ++i) {
        // Hyphens before digits 8, 12, 16 and 20 give the 8-4-4-4-12 grouping.
        if (i == 8 || i == 12 || i == 16 || i == 20)
            text += '-';
        int value = nibble(device);
        // Digit 12 holds the version, 4. Digit 16 holds the variant in its top bits and keeps two
        // random ones, so it ends up between 8 and b: a drawn 13 gives 8 | 1 = 9.
        if (i == 12)
            value = 4;
        else if (i == 16)
            value = 8 | (value & 3);
        text += HEX[value];
    }
    return text;
}

// Leaves pendingSink alone, so a restart in another folder uses the same chosen sink. On a hub
// that is already stopped each step does nothing.
void Stop(Hub& hub) {
    if (hub.sink)
        hub.sink->Flush();
    hub.first.reset();
    hub.second.reset();
    hub.product.reset();
    hub.pool.reset();
    hub.sink.reset();
    hub.dataDir.clear();
}

} // namespace

void TrackHelper::Initialize() {
    Hub& hub = State();
    if (hub.pool) {
        if (hub.dataDir == engine::Paths::DataDir()) {
            engine::Log::Debug("TrackHelper is already initialised");
            return;
        }
        // A new run of the game in another data folder (tests run several in one process): the
        // kits' files belong to that folder, so they start again there.
        Stop(hub);
    }
    // The service is added once per application, so a restart of the hub does not add a second
    // one.
    if (engine::Application* app = engine::Application::Instance(); app && !app->Service<HubLifetime>())
        app->AddService(std::make_unique<HubLifetime>());
    hub.dataDir = engine::Paths::DataDir();
    hub.pool = std::make_unique<EventTrackPool>();
    // The pending sink is copied, not moved, so that it is still there for a later restart.
    hub.sink =
        hub.pendingSink
            ? hub.pendingSink
            : std::make_shared<engine::JsonLinesAnalyticsSink>(engine::JsonLinesAnalyticsSink::DefaultPath());
    const bool debugLog = engine::Settings::GetBool(DEBUG_LOG_SETTING, false);
    TrackDefine::LoadTokenMapper();

    if (engine::Settings::GetBool(FIRST_ATTRIBUTION_SETTING, true))
        hub.first = std::make_unique<FirstAttributionKit>(hub.sink, debugLog);

    if (engine::Settings::GetBool(PRODUCT_ANALYTICS_SETTING, true)) {
        hub.product = std::make_unique<ProductAnalyticsKit>(
            hub.sink, debugLog, engine::Paths::InData(ProductAnalyticsKit::STATE_FILE_NAME));
        hub.product->Start(engine::Settings::GetString(APP_KEY_SETTING), true);
    }
    // Has to follow the product kit's creation, since the count is dropped without that kit. User
    // properties are not saved, so the kit's held total starts again with each new kit, while the
    // entry carries the increment of 1.
    AddLoginTime();

    if (engine::Settings::GetBool(SECOND_ATTRIBUTION_SETTING, true)) {
        hub.second = std::make_unique<SecondAttributionKit>(hub.sink, debugLog);
        if (hub.product)
            hub.product->EnableDataSharing(SecondAttributionKit::KIT_NAME, engine::AnalyticsParams{});
        hub.second->Configure(engine::Settings::GetString(APP_TOKEN_SETTING),
                              SecondAttributionKit::ENVIRONMENT_PRODUCTION, true, [] {
                                  // Looks the kit up when called instead of capturing it, so a
                                  // product kit that is switched off is simply skipped.
                                  if (ProductAnalyticsKit* product = State().product.get())
                                      product->EnableConversionSync(SecondAttributionKit::KIT_NAME);
                              });
        // Runs the callback before it returns. With both kits on, the sink gets data_sharing,
        // start, attribution_changed and conversion_sync in that order.
        hub.second->Start();
    }
}

void TrackHelper::InitializeSuperProperties(int progressLevelId) {
    // The saved flag limits this to one pass per save. With the product kit off the flag stays 0,
    // so a later run with the kit on still does the setup.
    ProductAnalyticsKit* product = State().product.get();
    if (!product || GamePrefs::GetInt(ArchiveCatalogueDefine::InitSuperProperties, 0) != 0)
        return;
    engine::AnalyticsParams properties;
    properties.Set(TrackPropertyDefine::LEVEL_ID, std::string("1"));
    properties.Set(TrackPropertyDefine::PROGRESS_ID, std::to_string(progressLevelId));
    properties.Set(TrackPropertyDefine::LOGIN_DAY, int64_t{1});
    product->SetSuperProperties(properties);
    // The user id is random, so a second pass would turn the same player into a new user.
    product->Login(NewGuid());
    // Set only after the kit has taken the values, so a run that ends before this point repeats
    // the setup instead of missing it.
    GamePrefs::SetInt(ArchiveCatalogueDefine::InitSuperProperties, 1);
    // Written at once: a second start before the next pause must not set them again.
    GamePrefs::Save();
}

// Returns null without a pool. The methods that take a record accept null, but the caller has to
// check before adding parameters.
EventTrackData* TrackHelper::Alloc(std::string_view eventName) {
    EventTrackData* data = EventTrackPool::Get();
    if (!data)
        return nullptr;
    const ProductAnalyticsKit* product = State().product.get();
    // The super properties are copied into the text map now, so a change between Alloc and sending
    // reaches the product kit, which merges at sending, but not the attribution kits.
    data->SetEventName(eventName, product ? &product->SuperProperties() : nullptr);
    return data;
}

// The name passed here is the one sent; the name given to Alloc is not compared with it.
void TrackHelper::TrackEvent(std::string_view eventName, EventTrackData* trackData) {
    if (!trackData)
        return;
    Hub& hub = State();
    engine::Log::Debug("send event :" + std::string(eventName));
    if (hub.first)
        hub.first->SendEvent(eventName, trackData->EventData());
    // An event without a token skips this kit only; the other kits still get it.
    if (hub.second)
        if (const std::string* token = TrackDefine::TokenOf(eventName))
            hub.second->TrackEvent(*token, trackData->EventData());
    if (hub.product) {
        // Takes the typed parameters without super properties, since Track adds those itself. The
        // flush covers the sink all the kits share, so it comes after the attribution entries too.
        hub.product->Track(eventName, trackData->EventDataEngage());
        hub.product->Flush();
    }
    // The record goes back to the pool whichever kits are on, so the caller must not use the
    // pointer after this call.
    EventTrackPool::Release(trackData);
}

void TrackHelper::SetUserData(std::string_view eventName, EventTrackData* trackData, bool isSetOnce) {
    if (!trackData)
        return;
    if (ProductAnalyticsKit* product = State().product.get()) {
        if (isSetOnce)
            product->UserSetOnce(eventName, trackData->EventDataEngage());
        else
            product->UserSet(eventName, trackData->EventDataEngage());
    }
    // Released even when there is no product kit to take the data; otherwise the record would stay
    // out of the pool.
    EventTrackPool::Release(trackData);
}

// eventName serves as the name of the user property to count up.
void TrackHelper::AddUserData(std::string_view eventName, int64_t count) {
    if (ProductAnalyticsKit* product = State().product.get())
        product->UserAdd(eventName, count);
}

void TrackHelper::SetSuperProperty(std::string_view propertyName, std::string_view value) {
    ProductAnalyticsKit* product = State().product.get();
    if (!product)
        return;
    engine::AnalyticsParams properties;
    properties.Set(std::string(propertyName), std::string(value));
    // Merges one text value into the held set, then emits the whole set and saves the state, so
    // each call costs a file write when the kit has a state file.
    product->SetSuperProperties(properties);
}

void TrackHelper::AddLoginTime() {
    AddUserData(TrackPropertyDefine::LOGIN_TIMES, 1);
}

void TrackHelper::AddLoginDay() {
    AddUserData(TrackPropertyDefine::LOGIN_DAYS, 1);
}

void TrackHelper::TrackTimeEventStart(std::string_view eventName) {
    if (ProductAnalyticsKit* product = State().product.get())
        product->TimeEventStart(eventName);
}

// Only the product kit gets timed events; the attribution kits are not told.
void TrackHelper::TrackTimeEventEnd(std::string_view eventName, EventTrackData* trackData) {
    if (!trackData)
        return;
    if (ProductAnalyticsKit* product = State().product.get()) {
        product->TimeEventEnd(eventName, trackData->EventDataEngage());
        product->Flush();
    }
    EventTrackPool::Release(trackData);
}

void TrackHelper::SetConversion(const engine::AnalyticsParams& conversionData) {
    // The data is filed under the first attribution kit's name as partner, even when that kit is
    // switched off.
    if (ProductAnalyticsKit* product = State().product.get())
        product->SetConversionData(FirstAttributionKit::KIT_NAME, conversionData);
}

bool TrackHelper::IsInitialized() {
    return State().pool != nullptr;
}

void TrackHelper::UseSink(std::shared_ptr<engine::IAnalyticsSink> sink) {
    // Takes effect the next time Initialize builds the hub; kits that are already running keep
    // their sink.
    State().pendingSink = std::move(sink);
}

void TrackHelper::Shutdown() {
    Hub& hub = State();
    Stop(hub);
    // Dropped here but not in Stop, so an Initialize after a full shutdown goes back to the
    // default file unless UseSink is called again.
    hub.pendingSink.reset();
}

// The hub keeps ownership, and the pointer is null without a product kit. It dangles once the hub
// stops, including when Initialize restarts it for another folder.
const ProductAnalyticsKit* TrackHelper::ProductKit() {
    return State().product.get();
}
