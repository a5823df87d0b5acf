#pragma once

#include <string>

#include "engine/ui/ImageWidget.h"

namespace nv {

// Draws a sprite of the atlases. An empty name draws nothing; an unknown one is a missing asset.
class Sprite : public ImageWidget {
public:
    const std::string& SpriteName() const { return m_name; }
    void SetSprite(const std::string& name);

    void Describe(Fields& fields) override;
    void AskForPictures() const override;

protected:
    void OnCreate() override { ReportIfMissing(); }
    Vec2 ContentSize() const override;
    void BuildMesh(WidgetMesh& mesh, float density) override;

private:
    void ReportIfMissing() const;

    std::string m_name;
};

}  // namespace nv
