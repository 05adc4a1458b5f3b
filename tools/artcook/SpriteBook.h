#pragma once
// The collection every family draws into. Each entry is drawn on a fresh
// transparent canvas of the size its info names.

#include "Canvas.h"
#include "Preview.h"
#include "Sprite.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace artcook {

class SpriteBook {
public:
    using DrawFn = std::function<void(Canvas&)>;

    // Draws one picture and files it; throws std::runtime_error on a bad or
    // repeated name, a bad size or nine-slice insets that do not fit.
    void add(SpriteInfo info, const DrawFn& draw);

    // A composition shown on the contact sheet only.
    void addPreview(Preview preview) { _previews.push_back(std::move(preview)); }

    const std::vector<Sprite>& sprites() const { return _sprites; }
    const std::vector<Preview>& previews() const { return _previews; }
    const Sprite* find(const std::string& name) const;

private:
    std::vector<Sprite> _sprites;
    std::vector<Preview> _previews;
    std::set<std::string> _names;
};

} // namespace artcook
