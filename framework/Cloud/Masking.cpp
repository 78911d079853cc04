#include "framework/Cloud/Masking.h"

namespace Korvane
{
namespace
{

constexpr std::string_view Mask = "***";
constexpr std::size_t None = std::string::npos;

/// Masks what follows each `marker`, from just after the first `opener` up to any of `closers`. `leaders` are the
/// characters that end the search for the opener.
std::string MaskAfter(std::string_view text, std::string_view marker, std::string_view leaders, char opener,
                      std::string_view closers)
{
    std::string masked;
    for (std::size_t at = text.find(marker); at != None; at = text.find(marker))
    {
        const std::size_t open = text.find_first_of(leaders, at + marker.size());
        if (open == None)
            break;
        const bool isSecret = text[open] == opener;
        masked.append(text.substr(0, open + isSecret)).append(isSecret ? Mask : "");
        text.remove_prefix(isSecret ? std::min(text.find_first_of(closers, open + 1), text.size()) : open);
    }
    return masked.append(text);
}

} // namespace

std::string MaskSecrets(std::string text)
{
    // JSON may write a link's slashes escaped.
    for (const std::string_view link : {"://", ":\\/\\/"})
        text = MaskAfter(text, link, "?\" \n", '?', "\" \n");
    for (const std::string_view member : {"\"appKey\"", "\"testAdsAppKey\""})
        text = MaskAfter(text, member, "\",}", '"', "\"");
    return text;
}

} // namespace Korvane
