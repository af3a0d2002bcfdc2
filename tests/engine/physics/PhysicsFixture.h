/*
 * Runs each test against a real application and its physics world, rebuilt for every test so no
 * scene or setting carries over. Start builds the application and then installs the world on it,
 * and a test may call it again to replace both with other settings. The static helpers fill the
 * scene that the running application provides, so they need a successful Start first. Step and
 * Sync move the world forward and then validate it, which reports broken internal state at the
 * step that caused it.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/detail/PhysicsTuning.h"

// A headless application with the physics world installed, in a temporary data folder.
class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override { Start({}); }
    void TearDown() override {
        // This is global state that a test may force, so it is put back here, where it also runs
        // after a failed assertion has left the test early.
        engine::detail::tuning::forcedQueryPath = engine::detail::tuning::QueryPath::Auto;
        _app.reset();
        std::error_code ec;
        // The error code overload does not throw, so a folder that cannot be removed does not fail
        // the test.
        std::filesystem::remove_all(_dataDir, ec);
    }

    void Start(std::vector<std::pair<std::string, std::string>> settings) {
        // The old application is destroyed before its successor is constructed, so the two never
        // exist together.
        _app.reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The name is unique per test, for example physics-test-QueryTest-RotatedBoxQuery, but a
        // second Start in the same test reuses the folder with its contents.
        _dataDir = std::filesystem::temp_directory_path() /
                   ("physics-test-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::create_directories(_dataDir);
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = _dataDir.string();
        o.settings = std::move(settings);
        _app = std::make_unique<engine::Application>(o);
        // A failure returns from Start only, before the world is installed; when called from
        // SetUp, it also makes the framework skip the test body.
        ASSERT_TRUE(_app->Init());
        engine::PhysicsWorld::Install(*_app);
    }

    engine::Application& App() { return *_app; }
    engine::PhysicsWorld& Physics() { return engine::PhysicsWorld::Get(); }

    // One frame of the application, then the world's derived state checked against its proxies.
    void Step() {
        _app->Step();
        ExpectValid("after a step");
    }
    // The world's sync alone, checked the same way.
    void Sync() {
        engine::PhysicsWorld::Get().SyncTransforms();
        ExpectValid("after a sync");
    }
    static void ExpectValid(const char* when) {
        const engine::Status valid = engine::PhysicsWorld::Get().Validate();
        // A non-fatal check, so the test carries on and can report later failures too.
        EXPECT_TRUE(valid.Ok()) << when << ": " << (valid.Ok() ? std::string() : valid.Error().Text());
    }

    static engine::SceneObject* Object(const char* name, engine::Vector2 position, int layer = 0,
                                       engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = engine::SceneObject::Create(name, parent);
        o->SetLayer(layer);
        // The position is relative to the parent: {0, 0} under a parent at {3, 0} lies at {3, 0}
        // in the world.
        o->GetTransform().SetLocalPosition(position);
        return o;
    }
    static engine::CircleCollider2D* Circle(const char* name, engine::Vector2 position, float radius,
                                            int layer = 0) {
        auto* c = Object(name, position, layer)->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(radius);
        return c;
    }
    static engine::BoxCollider2D* Box(const char* name, engine::Vector2 position, engine::Vector2 size,
                                      int layer = 0) {
        auto* c = Object(name, position, layer)->AddComponent<engine::BoxCollider2D>();
        c->SetSize(size);
        return c;
    }

private:
    std::filesystem::path _dataDir;
    std::unique_ptr<engine::Application> _app;
};
