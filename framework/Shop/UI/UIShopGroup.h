#pragma once

#include "engine/Canvas/Controls/ScrollList.h"
#include "engine/Scene/Spawner.h"
#include "framework/Purchases/Data/PurchaseConfiguration.h"

namespace Korvane
{

/// A group's view in the shop. This one is the plain list, and the other layouts derive from it.
class UIShopGroup : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override;

    virtual void Init(PurchaseGroup& group);
    virtual void OnGroupShowed();
    virtual void ShowPurchase(const std::string& /*purchaseId*/) {}
    virtual void ShowAdditionalObject(const std::string& /*objectId*/) {}

protected:
    enum class Item
    {
        Gift,
        Other
    };

    virtual void RegisterPurchase(Purchase& purchase);
    virtual void RegisterAdditionalObject(const PurchaseGroupAdditionalObject& object);
    virtual void RegisterGift(const ShopGift& gift);
    /// Where the next item goes.
    virtual Engine::Object& NextParent(Item) { return *_framesParent; }

    Engine::Handle<Engine::Object> _framesParent;

private:
    bool _hasScrollbar = false;
    Engine::Handle<Engine::ScrollList> _scrollbar;
};

/// Two rows: the gifts and the first `FirstRowItems` other items, and then the rest.
template <int FirstRowItems>
class UIShopGrid final : public UIShopGroup
{
public:
    void Describe(Engine::Fields& fields) override
    {
        UIShopGroup::Describe(fields);
        fields.Required("firstRow", _firstRow).Required("secondRow", _secondRow);
    }

private:
    Engine::Object& NextParent(Item item) override
    {
        return ++_count <= FirstRowItems || item == Item::Gift ? *_firstRow : *_secondRow;
    }

    Engine::Handle<Engine::Object> _firstRow;
    Engine::Handle<Engine::Object> _secondRow;
    int _count = 0;
};

using UIShopGroup2x2 = UIShopGrid<1>;
using UIShopGroup3x2 = UIShopGrid<2>;

/// Creates group views with the root scope's services.
class ShopGroupUIFactory
{
public:
    explicit ShopGroupUIFactory(const Engine::Spawner& spawner) : _spawner(spawner) {}

    UIShopGroup& Get(const Engine::Asset<Engine::Template>& view, Engine::Object& parent) const
    {
        return _spawner.Spawn<UIShopGroup>(view, {.parent = &parent});
    }

private:
    Engine::Spawner _spawner;
};

} // namespace Korvane
