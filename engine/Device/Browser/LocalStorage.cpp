/*
 * Keeps each named item as one text in the browser's storage. Every call to the page that can be
 * refused passes through `Check`, which turns the page's reason into a `StorageError`.
 */
#include "engine/Device/Browser/LocalStorage.h"

#include "engine/Device/Browser/Page.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

// Takes over `refusal` and frees it; null means that the page did as asked.
void Check(std::string_view verb, const std::string& name, char* refusal)
{
    const std::optional<std::string> reason = TakeText(refusal);
    // Whatever the caller was about to do, a read on the way to a write included, it is all refused alike.
    if (reason && PageIsStorageRefused())
        throw StorageError(fmt::format("the browser keeps nothing for this page: {}", *reason));
    if (reason)
        throw StorageError(fmt::format("cannot {} {}: {}", verb, name, *reason));
}

} // namespace

std::optional<std::string> LocalStorage::Read(const std::string& name)
{
    char* text = nullptr;
    Check("read", name, PageReadItem(name.c_str(), &text));
    return TakeText(text);
}

void LocalStorage::Replace(const std::string& name, std::string_view text)
{
    Check("write", name, PageWriteItem(name.c_str(), text.data(), text.size()));
}

void LocalStorage::Append(const std::string& name, std::string_view text)
{
    // Reads the whole item and writes it back longer, so the cost grows with the item. A missing
    // one starts empty.
    Replace(name, Read(name).value_or("").append(text));
}

void LocalStorage::Rename(const std::string& name, const std::string& newName)
{
    const std::optional<std::string> text = Read(name);
    if (!text)
        throw StorageError(fmt::format("cannot rename {}: there is no such item", name));
    // The new item is written before the old one goes, so a refused write leaves the old text in
    // place.
    Replace(newName, *text);
    Check("remove", name, PageRemoveItem(name.c_str()));
}

} // namespace Engine
