// Shader programs. A `Program` is shared code; a `ProgramState` is one node's use of it, with its uniform values.
// Fragment sources get "v_color", "v_texCoord" and the sampler "u_texture" declared, and a default precision.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace pellora {

class Program : public Object {
public:
    /// Where the attributes "a_position", "a_color" and "a_texCoord" are bound.
    enum Attribute : unsigned { kPosition, kColor, kTexCoord };

    /// With the standard vertex shader, which takes world positions. Compiled on first use.
    explicit Program(std::string fragmentSource);
    /// For custom drawing. The vertex source declares all that it uses.
    Program(std::string vertexSource, std::string fragmentSource);
    ~Program() override;

    /// Draws in shades of grey.
    static Program* getGray();

    /// False when it does not compile or link, which is logged; nothing is drawn with it then.
    bool isValid();
    /// -1 when the program has no such uniform.
    int getUniformLocation(const std::string& name);
    /// Makes it the GL's current program.
    void use();

private:
    void link();

    std::string vertexSource_;
    std::string fragmentSource_;
    std::map<std::string, int> locations_;
    unsigned name_ = 0;
    bool linked_ = false;
};

class ProgramState : public Object {
public:
    struct Vec3 {
        float x, y, z;
    };
    using Uniform = std::variant<float, Vec2, Vec3, RefPtr<Texture>>;

    explicit ProgramState(Program* program) : program_(program) {}

    Program* getProgram() const { return program_; }

    /// Holds for the draws that follow. A name that the program lacks is ignored.
    void setUniform(const std::string& name, Uniform value) { uniforms_[name] = std::move(value); }
    bool hasUniforms() const { return !uniforms_.empty(); }

    /// Sends the values to the program, which is in use. Textures take the units from 1 on.
    void applyUniforms();

private:
    RefPtr<Program> program_;
    std::map<std::string, Uniform> uniforms_;
};

}  // namespace pellora
