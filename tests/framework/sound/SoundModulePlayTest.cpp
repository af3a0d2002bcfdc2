/*
 * Follows an audio from the play call to the pool. A request loads its clip, the audio then
 * appears in the active list of its category, and when it ends or is stopped it moves to the pool,
 * from where a later request for the same clip takes it back. The tests read those lists, the
 * backend's voices, and the number of AudioSource components on the module's root, which tells a
 * reused player from an added one. Refused requests, absent clips, playback on another object and
 * scene loads are covered as well.
 */
#include <gtest/gtest.h>

#include "SoundTestSupport.h"
#include "support/LogCapture.h"
#include "tests/framework/core/LogLines.h"

namespace {

using namespace soundtest;

TEST_F(SoundTest, PlayByIdFilesEachAudioUnderItsCategoryOnceItsClipHasLoaded) {
    SoundModule::PlayMusic(MUSIC_A);
    SoundModule::PlaySound(SHOT);
    SoundModule::PlayUISound(CLICK);
    // Still loading: in no list yet.
    EXPECT_EQ(Active(AudioType::Music).Count() + Active(AudioType::Sound).Count() +
                  Active(AudioType::UISound).Count(),
              0);

    std::shared_ptr<Audio> music = Loaded(AudioType::Music);
    std::shared_ptr<Audio> shot = Loaded(AudioType::Sound);
    std::shared_ptr<Audio> click = Loaded(AudioType::UISound);
    ASSERT_TRUE(music && shot && click);
    EXPECT_EQ(music->AudioName(), "Audio/MusicA");
    EXPECT_TRUE(music->Loop());
    EXPECT_TRUE(music->Persist());
    EXPECT_FALSE(shot->Loop());
    EXPECT_FALSE(shot->Persist());
    EXPECT_EQ(click->Type(), AudioType::UISound);
    for (const Audio* audio : {music.get(), shot.get(), click.get()}) {
        EXPECT_TRUE(audio->IsPlaying()) << audio->AudioName();
        EXPECT_TRUE(VoiceRuns(*audio)) << audio->AudioName();
        // No fade-in: the first update jumps to full volume.
        EXPECT_FLOAT_EQ(audio->Volume(), 1.0f) << audio->AudioName();
        // Volume() is the audio's own value and Gain() the one the backend holds for its voice, so
        // the two together show that the update carried it through.
        EXPECT_FLOAT_EQ(Gain(*audio), 1.0f) << audio->AudioName();
        EXPECT_EQ(audio->AudioRootTransform(), &SoundModule::AudioRoot()->GetTransform());
        EXPECT_FLOAT_EQ(audio->SpatialBlend(), 0.0f);
    }
    EXPECT_EQ(PlayerCount(), 3u);
}

TEST_F(SoundTest, IdZeroOrWithoutARowPlaysNothingAndLogsNothing) {
    LogLines log;
    // 4242 is in no row of the fixture's TABLE.
    for (int id : {0, 4242}) {
        SoundModule::PlayMusic(id);
        SoundModule::PlaySound(id);
        SoundModule::PlayUISound(id);
    }
    // Five frames give a load that was wrongly started the time to show up in a list.
    Frame(5);
    EXPECT_EQ(Active(AudioType::Music).Count() + Active(AudioType::Sound).Count() +
                  Active(AudioType::UISound).Count() + Pool().Count(),
              0);
    EXPECT_EQ(PlayerCount(), 0u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SoundTest, AFinishedSoundIsParkedAndTheNextPlayReusesItAndItsPlayer) {
    SoundModule::PlaySound(SHOT);
    std::shared_ptr<Audio> shot = Loaded(AudioType::Sound);
    ASSERT_TRUE(shot);
    // Kept to recognise the audio by id, first in the pool and then in the active list again.
    const int id = shot->AudioId();
    // Frames(0.25) is 15, so these 16 frames outlast the clip and leave one for the update that
    // parks it.
    Frame(Frames(SHOT_SECONDS) + 1);
    EXPECT_EQ(Active(AudioType::Sound).Count(), 0);
    ASSERT_TRUE(Pool().ContainsKey(id));
    EXPECT_FALSE(shot->IsPlaying());
    EXPECT_FALSE(shot->AudioSource()->Enabled());

    SoundModule::PlaySound(SHOT);
    // No load this time: it is active at once, on the same player.
    ASSERT_EQ(Active(AudioType::Sound).Count(), 1);
    EXPECT_EQ(Active(AudioType::Sound).GetDataByIndex(0)->AudioId(), id);
    EXPECT_FALSE(Pool().ContainsKey(id));
    Frame();
    EXPECT_TRUE(VoiceRuns(*shot));
    EXPECT_TRUE(shot->AudioSource()->Enabled());
    EXPECT_EQ(PlayerCount(), 1u);
}

TEST_F(SoundTest, TwoQuickPlaysMakeTwoAudiosAndTheFirstParkedIsReusedFirst) {
    SoundModule::PlaySound(SHOT);
    // One frame apart, so the first audio cannot have finished its 15 frames and been parked when
    // the second is asked for. With nothing to reuse, a second audio must be made.
    Frame();
    SoundModule::PlaySound(SHOT);
    std::shared_ptr<Audio> first = Loaded(AudioType::Sound);
    // A count of 1 makes Loaded() wait for a second entry and return the last one in the list.
    std::shared_ptr<Audio> second = Loaded(AudioType::Sound, 1);
    ASSERT_TRUE(first && second);
    // Fetched again by index, because Loaded() returns the newest entry: had both clips been ready
    // at the first call, it would have given the second audio.
    first = Active(AudioType::Sound).GetDataByIndex(0);
    EXPECT_NE(first->AudioId(), second->AudioId());
    EXPECT_EQ(PlayerCount(), 2u);

    Frame(Frames(SHOT_SECONDS) + 3);
    ASSERT_EQ(Pool().Count(), 2);
    // Which of the two was parked first is read here and not assumed. What matters is that the
    // pool's entry at index 0 is the one taken.
    const int firstParked = Pool().GetDataByIndex(0)->AudioId();
    SoundModule::PlaySound(SHOT);
    ASSERT_EQ(Active(AudioType::Sound).Count(), 1);
    EXPECT_EQ(Active(AudioType::Sound).GetDataByIndex(0)->AudioId(), firstParked);
    EXPECT_EQ(Pool().Count(), 1);
    EXPECT_EQ(PlayerCount(), 2u);
}

TEST_F(SoundTest, ALoopingSoundNeverEndsByItselfAndStopsWhenItsCategoryStops) {
    SoundModule::PlaySound(ENGINE);
    SoundModule::PlayMusic(MUSIC_A);
    std::shared_ptr<Audio> engineSound = Loaded(AudioType::Sound);
    std::shared_ptr<Audio> music = Loaded(AudioType::Music);
    ASSERT_TRUE(engineSound && music);
    // Ninety frames, three lengths of the 0.5 s clip. An audio that did not loop would have left
    // the list after the first.
    Frame(Frames(3 * 0.5));
    EXPECT_TRUE(Active(AudioType::Sound).ContainsKey(engineSound->AudioId()));
    EXPECT_TRUE(VoiceRuns(*engineSound));

    SoundModule::StopByCatagory(AudioType::Sound, 0.0f);
    Frame();
    EXPECT_EQ(Active(AudioType::Sound).Count(), 0);
    EXPECT_TRUE(Pool().ContainsKey(engineSound->AudioId()));
    EXPECT_FALSE(VoiceRuns(*engineSound));
    EXPECT_TRUE(VoiceRuns(*music));
    EXPECT_EQ(Active(AudioType::Music).Count(), 1);
}

// A parked audio played again by another request plays as that request asks, not as it was.
TEST_F(SoundTest, AReusedAudioTakesTheLoopVolumeAndCategoryOfTheNewRequest) {
    // This request differs from the next one in everything checked below: a looping, persistent
    // music at 0.5 against a plain sound at 0.4. A value left over from the first use would
    // therefore show.
    SoundModule::PlayMusic("Audio/Shot", 0.5f, true, true, 0.0f, 0.0f, 1.0f, nullptr);
    std::shared_ptr<Audio> audio = Loaded(AudioType::Music);
    ASSERT_TRUE(audio);
    Frame(Frames(SHOT_SECONDS) * 2);
    EXPECT_TRUE(VoiceRuns(*audio)) << "a music that loops";
    SoundModule::StopByCatagory(AudioType::Music, 0.0f);
    Frame();
    ASSERT_TRUE(Pool().ContainsKey(audio->AudioId()));

    SoundModule::PlaySound("Audio/Shot", 0.4f, false, nullptr);
    ASSERT_EQ(Active(AudioType::Sound).Count(), 1);
    EXPECT_EQ(Active(AudioType::Music).Count(), 0);
    // Compares pointers: the same object has moved from the pool into the other category's list,
    // so the variable fetched as music can be questioned as a sound from here on.
    EXPECT_EQ(Active(AudioType::Sound).GetDataByIndex(0), audio);
    EXPECT_EQ(audio->Type(), AudioType::Sound);
    EXPECT_FALSE(audio->Loop());
    EXPECT_FALSE(audio->Persist());
    Frame();
    EXPECT_FLOAT_EQ(Gain(*audio), 0.4f);
    // Now a sound: muting music leaves it alone.
    SoundModule::SetIsMusicMute(true);
    Frame();
    EXPECT_FLOAT_EQ(Gain(*audio), 0.4f);
    // And it no longer loops: it ends with its clip and goes back to the pool.
    Frame(Frames(SHOT_SECONDS) + 1);
    EXPECT_TRUE(Pool().ContainsKey(audio->AudioId()));
    EXPECT_FALSE(VoiceRuns(*audio));

    // The change the other way, from not looping to looping and from 0.4 to 1.0, on the same
    // parked audio.
    SoundModule::PlaySound("Audio/Shot", 1.0f, true, nullptr);
    Frame(Frames(SHOT_SECONDS) * 2);
    EXPECT_TRUE(audio->Loop());
    EXPECT_TRUE(VoiceRuns(*audio)) << "the new request loops";
    EXPECT_FLOAT_EQ(Gain(*audio), 1.0f);
}

TEST_F(SoundTest, IgnoringDuplicatesSkipsASecondActiveAudioOfTheSameName) {
    SoundModule::SetIgnoreDuplicateSounds(true);
    SoundModule::PlaySound(ENGINE);
    ASSERT_TRUE(Loaded(AudioType::Sound));
    SoundModule::PlaySound(ENGINE);
    // Time enough for a second audio to appear if the repeated request had started a load.
    Frame(5);
    EXPECT_EQ(Active(AudioType::Sound).Count(), 1);
    // Other categories are not affected.
    SoundModule::PlayUISound("Audio/Engine", 1.0f);
    ASSERT_TRUE(Loaded(AudioType::UISound));
    // One player for the engine sound and one for the UI sound; the skipped request added none.
    EXPECT_EQ(PlayerCount(), 2u);
}

// Pairs a source to load clips from with the log line expected when the clip is not found there.
struct MissingClipCase {
    EnumAssetLoadType LoadType;
    const char* Expected;
};

TEST_F(SoundTest, AMissingClipLogsItsNameAndNothingPlays) {
    const MissingClipCase cases[] = {
        {EnumAssetLoadType::Addressable, "Addressable does not exist exception, path :Audio/Missing"},
        {EnumAssetLoadType::Resource, "Resource does not exist exception, path :Audio/Missing"},
    };
    for (const MissingClipCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        // A static setting that outlives the test; the fixture's TearDown() puts it back to
        // Addressable.
        AudioAssetLoadDefine::LoadType = c.LoadType;
        // The store's line and the module's both name the clip.
        testsupport::ExpectErrors log({"Audio/Missing"});
        SoundModule::PlaySound(MISSING);
        Frame(5);
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, c.Expected));
        EXPECT_EQ(Active(AudioType::Sound).Count(), 0);
        EXPECT_EQ(Pool().Count(), 0);
        EXPECT_EQ(PlayerCount(), 0u);
    }
    // The module goes on as before, from the built-in resources too.
    SoundModule::PlaySound(SHOT);
    // LoadType is still Resource from the last case, so this clip comes from the copy that SetUp()
    // writes under Resources/.
    EXPECT_TRUE(Loaded(AudioType::Sound));
}

TEST_F(SoundTest, AnEmptyNameIsLoggedAndIgnored) {
    LogLines log;
    SoundModule::PlaySound("", 1.0f, false, nullptr);
    Frame(3);
    EXPECT_TRUE(log.Has("Audio Name is null"));
    EXPECT_EQ(Active(AudioType::Sound).Count(), 0);
}

TEST_F(SoundTest, ASoundOnAnObjectOfItsOwnIsPositionalAndPlaysThere) {
    engine::SceneObject* speaker = engine::SceneObject::Create("Speaker");
    // Passing a transform puts the player on that object instead of the module's root, and the
    // spatial blend becomes 1 where a sound on the root has 0.
    SoundModule::PlaySound("Audio/Engine", 1.0f, true, &speaker->GetTransform());
    std::shared_ptr<Audio> audio = Loaded(AudioType::Sound);
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->AudioRootTransform(), &speaker->GetTransform());
    EXPECT_EQ(audio->AudioSource()->GetSceneObject(), speaker);
    EXPECT_FLOAT_EQ(audio->SpatialBlend(), 1.0f);
    // Audio and AudioSource each report a blend, so the engine's side is checked too.
    EXPECT_FLOAT_EQ(audio->AudioSource()->Spatial().SpatialBlend, 1.0f);
}

TEST_F(SoundTest, ASceneLoadDropsPlayedAudiosThatDoNotPersist) {
    SoundModule::PlayMusic(MUSIC_A);
    SoundModule::PlaySound(ENGINE);
    std::shared_ptr<Audio> music = Loaded(AudioType::Music);
    std::shared_ptr<Audio> engineSound = Loaded(AudioType::Sound);
    ASSERT_TRUE(music && engineSound);
    // Called directly, without loading a scene. Music played by id persists and a sound played by
    // id does not, so just the engine sound has to go.
    _sound->OnSceneLoaded();
    Frame();
    EXPECT_EQ(Active(AudioType::Music).Count(), 1);
    EXPECT_EQ(Active(AudioType::Sound).Count(), 0);
    // The test's pointer keeps the Audio object alive so that it can be asked: its player is gone,
    // where a parked audio would still have one.
    EXPECT_EQ(engineSound->AudioSource(), nullptr);
    EXPECT_EQ(PlayerCount(), 1u);
    EXPECT_TRUE(VoiceRuns(*music));
}

} // namespace
