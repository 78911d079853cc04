/*
 * Builds a carousel with a panel for each HUD pack still on offer, turns it at a fixed interval
 * and takes out packs as they sell out. Construct must supply the factory, model and registry
 * before OnCreate uses them. From then on the fixed step drives the turning, and each offer's
 * OnBecomeUnavailable signal drives the removal.
 */
#pragma once

#include "engine/Canvas/Controls/SnapList.h"
#include "framework/Purchases/Data/PurchaseModel.h"
#include "framework/Purchases/UI/UIHudPackPurchaseFrame.h"
#include "framework/Shop/Logic/ShopRegistry.h"

namespace Korvane
{

/// The HUD's carousel of packs. It loses a panel with each one-time pack that is bought, and goes with the last.
class UIPackPurchasesHUD final : public Engine::Component
{
public:
    /// Seconds of game time that each panel stays.
    static constexpr float RefreshCooldown = 7;

    void Describe(Engine::Fields& fields) override { fields("framesParent", _framesParent)("scrollSnap", _scrollSnap); }

    void Construct(UIHudPackPurchaseFrame::Factory& frameFactory, PurchaseModel& purchaseModel,
                   ShopRegistry& shopRegistry)
    {
        _frameFactory = &frameFactory;
        _purchaseModel = &purchaseModel;
        _shopRegistry = &shopRegistry;
    }

private:
    void OnCreate() override
    {
        // Packs that can be bought again are shown whatever their count.
        for (const Purchase* purchase : _shopRegistry->HudPurchases)
            if (!purchase->oneTime || !_purchaseModel->WasBought(purchase->id))
            {
                Engine::Object& panel = (*_frameFactory)(*purchase).GetObject();
                panel.SetParent(_framesParent.Get());
                // Keeps a handle and not an index, because indexes shift: when panel 0 of three
                // goes, panel 2 becomes panel 1. Only one-time offers raise this signal.
                Listen(purchase->OnBecomeUnavailable,
                       [this, handle = Engine::Handle<Engine::Object>(&panel)] { Remove(handle); });
            }
        // Comes after the loop, so the list is set up with its panels in place.
        _scrollSnap->Setup();
    }

    void OnFixedStep(float seconds) override
    {
        if ((_elapsed += seconds) < RefreshCooldown)
            return;
        // Starts again from zero and drops the excess, so a turn comes at the first step that
        // reaches 7 seconds.
        _elapsed = 0;
        _scrollSnap->GoToNextPanel();
    }

    void Remove(Engine::Handle<Engine::Object> panel)
    {
        // The index is asked for at the moment of removal, when it matches the panel's present
        // place.
        if (panel)
            _scrollSnap->RemovePanel(panel->SiblingIndex());
        // Destroys the whole carousel, not just the list, once no panel is left.
        if (_scrollSnap->PanelCount() == 0)
            GetObject().Destroy();
    }

    Engine::Handle<Engine::Object> _framesParent;
    Engine::Handle<Engine::SnapList> _scrollSnap;
    UIHudPackPurchaseFrame::Factory* _frameFactory = nullptr;
    PurchaseModel* _purchaseModel = nullptr;
    ShopRegistry* _shopRegistry = nullptr;
    float _elapsed = 0;
};

} // namespace Korvane
