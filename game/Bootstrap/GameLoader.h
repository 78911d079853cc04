#pragma once

#include "engine/Container/Lifecycle.h"
#include "engine/Container/Scope.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Routine.h"
#include "framework/Cloud/ICloudService.h"
#include "game/Bootstrap/LoadingStage.h"

namespace Tamberlo
{

/// The root scope's entry point: runs the start-up steps behind the loading view, then loads the first scene. It
/// touches nearly every service once, so it asks the scope for each where it needs it.
class GameLoader final : public Engine::IInitializable
{
public:
    explicit GameLoader(Engine::Scope& scope) : _scope(scope) {}

    /// Loads the save before it returns, and so before any model starts.
    void Initialize() override;

private:
    Engine::Routine StartUp();
    void InitializeUI();
    void SetLoadingStageCompleted(LoadingStage stage);
    void SendInitializationEndAnalytic(double startTime, double endTime);
    void LoadFirstScene();

    // GameLoaderCore.cpp
    Engine::Routine InitializeProgress();
    Engine::Routine InitializeEnvironment();
    Engine::Routine InitializeTimers();
    Engine::Routine InitializeGameConfiguration();
    Engine::Routine InitializeCameras();
    Engine::Routine ApplyDebugOverrides();
    Engine::Routine InitializeInput();
    Engine::Routine InitializeShaders();

    // GameLoaderPlayer.cpp
    Engine::Routine InitializePools();
    Engine::Routine InitializePresents();

    // GameLoaderOnline.cpp
    Engine::Routine InitializeAnalytic();
    Engine::Routine InitializeCloud();
    Engine::Routine InitializeAds();
    void RegisterAdScreens();

    // GameLoaderSkins.cpp
    Engine::Routine InitializeSkins();
    Engine::Routine RegisterSkinsCatalogue();

    // GameLoaderEconomy.cpp
    Engine::Routine InitializeCurrencies();

    // GameLoaderShop.cpp
    Engine::Routine InitializeDailyBonuses();
    Engine::Routine InitializeRoulette();
    Engine::Routine InitializeChainOffers();
    Engine::Routine InitializeChances();
    Engine::Routine InitializePurchases();
    Engine::Routine InitializeShopRegistry();
    Engine::Routine InitializeShop();
    void RegisterShopScreens();
    void HookWheelBadges();

    template <class T>
    T& Get()
    {
        return _scope.Resolve<T>();
    }

    /// Registers the record in force: the remote document under the key, or else the default.
    template <class T>
    T& Settle(const std::string& key)
    {
        T record = Get<Korvane::ICloudService>().Get(key, Get<Korvane::DefaultConfiguration<T>>());
        return Get<Korvane::IConfigurationProvider>().Register(std::move(record));
    }

    Engine::Scope& _scope;
    /// The start-up routine, and the timer hooks that stay for the life of the process.
    Engine::Subscriptions _running;
};

} // namespace Tamberlo
