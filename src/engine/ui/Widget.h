#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Box.h"
#include "engine/ui/Pivot.h"
#include "engine/ui/WidgetMesh.h"

namespace nv {

enum class Stretch { None, Width, Height, Screen };

// A rectangle of the interface, and the base of all that is drawn there. By itself it draws nothing,
// and serves to fade or to layer what lies below it. A node has at most one.
class Widget : public Component {
public:
    // A side that was never set is as long as the content.
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    // Takes the size that the content has now.
    virtual void UseNaturalSize();

    // The landmark that lies on the node's position.
    Pivot GetPivot() const { return m_pivot; }
    void SetPivot(Pivot pivot);
    Box Bounds() const;  // in the node's space

    Color GetColor() const { return m_color.WithAlpha(Alpha()); }
    void SetColor(Color color);

    bool IsGrey() const { return m_grey; }
    void SetGrey(bool grey) { ChangeLook(m_grey, grey); }

    // Multiplies the alpha of every widget below. It is kept as given, and drawn as within 0..1.
    float Alpha() const { return m_color.a * m_alpha; }
    void SetAlpha(float alpha);

    // Within a panel, higher depths are drawn later, and equal depths in tree order. A widget without
    // a depth of its own has that of the widget above it.
    int Depth() const;
    const std::optional<int>& OwnDepth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }

    // `density` is the number of screen pixels to a unit of this node.
    const WidgetMesh& GetMesh(float density);

    void Describe(Fields& fields) override;

protected:
    static constexpr float kUnset = -1;

    // The size that was asked for; kUnset on a side left to the content.
    virtual Vec2 GivenSize() const;
    virtual Vec2 ContentSize() const { return {0, 0}; }
    virtual void BuildMesh(WidgetMesh& /*mesh*/, float /*density*/) {}
    virtual bool IsMeshOutdated(float /*density*/) const { return false; }

    // Sets a member on which the mesh depends.
    template <class T>
    void ChangeLook(T& member, const std::type_identity_t<T>& value) {
        m_meshIsStale |= !(member == value);
        member = value;
    }

private:
    Vec2 m_size{kUnset};
    Stretch m_stretch = Stretch::None;
    Pivot m_pivot = Pivot::Center;
    Color m_color;
    float m_alpha = 1;  // apart from the colour, so that a template may give both in either order
    bool m_grey = false;
    std::optional<int> m_depth;

    WidgetMesh m_mesh;
    bool m_meshIsStale = true;
};

// A node's transform relative to its parent.
Mat4 LocalMatrix(const Node& node);

// Around the widgets of an active subtree, in the space of its top node.
Box ContentBounds(const Node& node);

}  // namespace nv
