#include "SpriteBook.h"

#include <stdexcept>

namespace artcook {
namespace {

bool isSnakeCase(const std::string& name) {
    if (name.empty() || name.front() == '_' || name.back() == '_') return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

void validate(const SpriteInfo& info) {
    if (!isSnakeCase(info.name)) throw std::runtime_error("sprite name '" + info.name + "' is not snake_case");
    if (info.width <= 0 || info.height <= 0 || info.width > 2048 || info.height > 2048)
        throw std::runtime_error("sprite '" + info.name + "' has an unusable size");
    if (info.ppu <= 0) throw std::runtime_error("sprite '" + info.name + "' needs a positive ppu");
    if (info.border) {
        auto [l, b, r, t] = *info.border;
        if (l < 0 || b < 0 || r < 0 || t < 0 || l + r > info.width || b + t > info.height)
            throw std::runtime_error("sprite '" + info.name + "' has nine-slice insets larger than itself");
    }
}

} // namespace

void SpriteBook::add(SpriteInfo info, const DrawFn& draw) {
    validate(info);
    if (!_names.insert(info.name).second) throw std::runtime_error("sprite '" + info.name + "' is drawn twice");
    Canvas canvas(info.width, info.height);
    draw(canvas);
    if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("drawing '" + info.name +
                                 "' failed: " + cairo_status_to_string(cairo_status(canvas.cr())));
    _sprites.push_back(Sprite{std::move(info), SurfacePtr(canvas.takeSurface())});
}

void SpriteBook::addRig(RigRecord rig) {
    if (!isSnakeCase(rig.name)) throw std::runtime_error("rig name '" + rig.name + "' is not snake_case");
    if (!_rigNames.insert(rig.name).second) throw std::runtime_error("rig '" + rig.name + "' is filed twice");
    for (const RigRecord::Part& part : rig.parts)
        if (!_names.count(part.sprite))
            throw std::runtime_error("rig '" + rig.name + "' names the missing sprite '" + part.sprite + "'");
    _rigs.push_back(std::move(rig));
}

const Sprite* SpriteBook::find(const std::string& name) const {
    for (const Sprite& s : _sprites)
        if (s.info.name == name) return &s;
    return nullptr;
}

} // namespace artcook
