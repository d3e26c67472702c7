#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "base/result.h"

// Owners for OpenGL's objects. Each must be made and destroyed while its context is current.
namespace render::gpu {

/// Owns one object name that `Make` gives out and `Drop` takes back.
template <void (*Make)(GLsizei, GLuint*), void (*Drop)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Make(1, &name_); }
    Object(Object&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Object() { Drop(1, &name_); }

    GLuint name() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// A linked pair of shaders.
class Program {
public:
    /// The pieces of one shader's text, in order. The version line and high precision are put before them.
    using Sources = std::initializer_list<std::string_view>;

    /// Compiles and links, or gives the driver's complaint.
    static base::Result<Program> link(Sources vertex, Sources fragment);

    Program(Program&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Program& operator=(Program&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Program() { glDeleteProgram(name_); }

    /// Makes this the program that draws.
    void use() const { glUseProgram(name_); }

    /// Where a uniform is, or -1, which every setter ignores.
    GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

    /// Lets a sampler read from a texture unit. Leaves the program in use.
    void bind_sampler(const char* name, GLint unit) const;

    /// Lets a uniform block, if the program has it, read from a binding point.
    void bind_block(const char* name, GLuint binding) const;

private:
    explicit Program(GLuint name) : name_(name) {}

    GLuint name_;
};

/// Binds the buffer and replaces all it holds.
void fill(const Buffer& buffer, GLenum target, std::span<const std::byte> bytes, GLenum usage);

/// Binds a texture to a unit, which it leaves active.
void bind(const Texture& texture, GLenum target, GLint unit);

/// Sets the filter and the wrapping of the bound texture.
void set_sampling(GLenum target, GLenum minify, GLenum wrap);

/// One input of a vertex shader within a record.
struct Attribute {
    enum class Read : std::uint8_t { AsFloat, Normalised, AsInteger };

    GLuint location;
    GLint components;
    GLenum type;
    std::size_t offset;
    Read read = Read::AsFloat;
};

/// Points the bound vertex array at records of the bound buffer, from byte `start`; `divisor` 1 is per
/// instance.
void point_at(std::span<const Attribute> attributes, std::size_t stride, GLuint divisor,
              std::size_t start = 0);

/// One of the texts in which the driver describes itself.
std::string_view driver_text(GLenum which);

/// One of the driver's limits.
GLint limit(GLenum which);

}  // namespace render::gpu
