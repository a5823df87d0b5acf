/*
 * Looks its frame up by name each time it is measured or meshed, and holds no pointer to it. A new
 * name marks the mesh stale; an unknown one gives a zero size and no picture.
 */
#include "engine/ui/Sprite.h"

#include "engine/io/Assets.h"
#include "engine/ui/Atlas.h"

namespace nv {

NV_COMPONENT(Sprite);

void Sprite::SetSprite(const std::string& name) {
    if (name == m_name) return;
    ChangeLook(m_name, name);
    // Told here and on creation, not while drawing, where it would repeat.
    ReportIfMissing();
}

void Sprite::Describe(Fields& fields) {
    ImageWidget::Describe(fields);
    fields("sprite", m_name);
}

// Finding its frame notes the frame's page.
void Sprite::AskForPictures() const {
    if (!m_name.empty()) Atlas::Find(m_name);
}

Vec2 Sprite::ContentSize() const {
    const SpriteFrame* frame = Atlas::Find(m_name);
    return frame ? frame->size : Vec2(0);
}

void Sprite::BuildMesh(WidgetMesh& mesh, float) {
    if (const SpriteFrame* frame = Atlas::Find(m_name)) BuildImage(*frame, mesh);
}

void Sprite::ReportIfMissing() const {
    if (!m_name.empty() && !Atlas::Find(m_name)) Assets::ReportMissing("sprite " + m_name + " of " + Path());
}

}  // namespace nv
