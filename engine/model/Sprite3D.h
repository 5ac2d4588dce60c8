// A node that shows a model. It is placed like any flat node, and seen through a camera.
#pragma once

#include "engine/model/Camera.h"
#include "engine/model/Model.h"
#include "engine/scene/Node.h"

namespace pellora {

class Sprite3D : public Node {
public:
    /// False, with nothing changed, when the file has no mesh or cannot be read.
    bool loadModel(const std::string& file);
    /// A picture that cannot be loaded keeps the old one.
    void setTexture(const std::string& file);

    /// Null stands for the scene's default.
    Camera* getCamera() const { return camera_; }
    void setCamera(Camera* camera) { camera_ = camera; }
    /// The camera of the nearest model at or above the node that has one, else the default. May be null.
    static Camera* findCamera(const Node& node);

    /// An action for this node that plays `duration` seconds of the animation from `fromTime` on, or what is left
    /// of it when that is less or `duration` is not above 0.
    Action* animate(const Model::Animation& animation, float fromTime, float duration);

    /// Around the visible meshes as they are posed, in the node's space.
    Box3D getMeshBox() const;
    /// That box, seen from the front.
    Rect getBoundingBox() const override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Part {
        Model::Mesh mesh;
        Mat4 pose{1};
    };

    std::vector<Part> parts_;
    RefPtr<Texture> texture_;
    RefPtr<Camera> camera_;
};

}
