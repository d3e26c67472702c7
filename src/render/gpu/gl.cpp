/*
 * Wraps the OpenGL ES calls for building programs, filling buffers, setting up textures and
 * describing vertex records. `Program::link` sends each stage through `attach` before linking, and
 * a failure at any step returns the driver's log in place of a program. `set_sampling` and
 * `point_at` act on what is currently bound, so the texture, or the vertex array and buffer, must
 * be bound before them.
 */
#include "render/gpu/gl.h"

#include <array>

namespace render::gpu {
namespace {

// The version line must come first in a shader, so sources cannot bring their own. GLSL ES gives
// floats in fragment shaders and several sampler types no default precision, which is why they are
// set here.
constexpr std::string_view kPreamble =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp usampler2D;\n"
    "precision highp sampler2DShadow;\n"
    "precision mediump sampler2DArray;\n";

std::string complaint(GLuint name, void (*read_log)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    // Zeroed, so the text is empty if the driver writes nothing. A longer log is cut to 2047
    // characters and a terminator.
    std::array<char, 2048> log{};
    read_log(name, log.size(), nullptr, log.data());
    return log.data();
}

base::Result<void> attach(GLuint program, GLenum stage, Program::Sources sources) {
    std::string text(kPreamble);
    // Pieces are joined with nothing between them, so one that precedes a directive must end in a
    // newline.
    for (const std::string_view source : sources) text += source;

    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader lives on until its program goes.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) return base::fail("a shader does not compile: " + complaint(shader, glGetShaderInfoLog));
    return {};
}

}  // namespace

base::Result<Program> Program::link(Sources vertex, Sources fragment) {
    // Owns the name from here on, so an early return through `TRY` deletes the program and the
    // shaders attached to it.
    Program program(glCreateProgram());
    TRY(attach(program.name_, GL_VERTEX_SHADER, vertex));
    TRY(attach(program.name_, GL_FRAGMENT_SHADER, fragment));

    glLinkProgram(program.name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(program.name_, GL_LINK_STATUS, &linked);
    if (!linked) return base::fail("shaders do not link: " + complaint(program.name_, glGetProgramInfoLog));
    return program;
}

void Program::bind_sampler(const char* name, GLint unit) const {
    // `glUniform1i` writes to the program in use, not to a named one.
    use();
    glUniform1i(uniform(name), unit);
}

void Program::bind_block(const char* name, GLuint binding) const {
    const GLuint block = glGetUniformBlockIndex(name_, name);
    // A block that the linked program does not use has no index, and binding it would raise an
    // OpenGL error.
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(name_, block, binding);
}

void fill(const Buffer& buffer, GLenum target, std::span<const std::byte> bytes, GLenum usage) {
    glBindBuffer(target, buffer.name());
    // Allocates the storage anew, so the size may differ from one call to the next.
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void bind(const Texture& texture, GLenum target, GLint unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(target, texture.name());
}

void set_sampling(GLenum target, GLenum minify, GLenum wrap) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minify));
    // Magnifying cannot use mipmaps, so a mipmapped `minify` turns into plain GL_LINEAR here.
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, minify == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(target, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
}

void point_at(std::span<const Attribute> attributes, std::size_t stride, GLuint divisor, std::size_t start) {
    for (const Attribute& attribute : attributes) {
        // With a buffer bound, OpenGL reads this pointer as a byte offset: start 128 and attribute
        // offset 16 give 144.
        const auto* offset = reinterpret_cast<const void*>(start + attribute.offset);
        if (attribute.read == Attribute::Read::AsInteger) {
            // Keeps integers as integers. The other call turns them into floats, and normalising
            // maps an unsigned byte of 255 to 1.
            glVertexAttribIPointer(attribute.location, attribute.components, attribute.type,
                                   static_cast<GLsizei>(stride), offset);
        } else {
            glVertexAttribPointer(attribute.location, attribute.components, attribute.type,
                                  attribute.read == Attribute::Read::Normalised, static_cast<GLsizei>(stride),
                                  offset);
        }
        glVertexAttribDivisor(attribute.location, divisor);
        glEnableVertexAttribArray(attribute.location);
    }
}

std::string_view driver_text(GLenum which) {
    const GLubyte* text = glGetString(which);
    return text ? reinterpret_cast<const char*>(text) : "";
}

GLint limit(GLenum which) {
    // Stays 0 if the driver does not know the limit.
    GLint value = 0;
    glGetIntegerv(which, &value);
    return value;
}

}  // namespace render::gpu
