/*
 * Declares debug widgets that still describe their fields and offer their click operation, but
 * have no working behaviour left.
 */
#pragma once

#include "engine/Canvas/Graphics/Image.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/Operations.h"

namespace Tamberlo
{
// A debug widget left in a screen removes itself as it is created, so no player ever meets one.

enum class DebugAdType
{
    INTER,
    REWARD
};

// The argument only selects this overload by its type. A new ad type needs a row here to have a
// name.
constexpr auto EnumNames(DebugAdType)
{
    return std::to_array<Engine::EnumName<DebugAdType>>(
        {{DebugAdType::INTER, "INTER"}, {DebugAdType::REWARD, "REWARD"}});
}

class UIDebugSwitcher : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("id", _id)("statusIcon", _statusIcon)("defaultValue", _defaultValue)("value", _value);
    }

private:
    // Destroys the object that holds the switch, not this component alone.
    void OnCreate() override { GetObject().Destroy(); }
    virtual void OnSwitchChanged(bool value) = 0;

    std::string _id;
    Engine::Handle<Engine::Image> _statusIcon;
    bool _defaultValue = false;
    bool _value = false;
};

class UIAdsDebugSwitcher final : public UIDebugSwitcher
{
public:
    void Describe(Engine::Fields& fields) override
    {
        // Without this call the four fields of the base would not be described for this class.
        UIDebugSwitcher::Describe(fields);
        fields("adType", _adType);
    }

private:
    // The base declares this pure, so the class could not be created without a body here.
    void OnSwitchChanged(bool) override {}

    DebugAdType _adType = DebugAdType::INTER;
};

class UIDebugResetSaveButton final : public Engine::Component
{
public:
    void Expose(Engine::Operations& operations) override { operations("OnClick", &UIDebugResetSaveButton::OnClick); }

private:
    void OnCreate() override { GetObject().Destroy(); }
    void OnClick() {}
};

} // namespace Tamberlo
