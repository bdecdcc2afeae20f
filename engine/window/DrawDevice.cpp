/*
 * Gathers vertices of equal DrawState on the CPU, sends them to GL as one draw, and skips GL calls
 * that would set what is already set. Reserve and AddQuad fill the batch; Flush uploads it and
 * draws it through Apply, which picks a program and compares the new state with the last one
 * applied. Changing the view or the ambient light, clearing, and drawing a mesh flush first, so
 * draws reach GL in the order they were asked for. A caller that changes the framebuffer, viewport
 * or scissor must flush before it does, because a waiting batch is drawn with whatever is bound by
 * then.
 */
#include "engine/window/DrawDevice.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// The attribute locations 0 to 3 must match those SetupVertexArray enables. v_local keeps the
// position before the model matrix, so the dissolve pattern stays fixed to a mesh that moves.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec3 a_normal;
uniform mat4 u_viewProjection;
uniform mat4 u_model;
out vec4 v_color;
out vec2 v_uv;
out vec3 v_normal;
out vec3 v_world;
out vec3 v_local;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_local = a_position;
  v_normal = mat3(u_model) * a_normal;
  v_color = a_color;
  v_uv = a_uv;
  gl_Position = u_viewProjection * world;
}
)";

// Every fragment program starts with this.
const char* const kFragmentHead = R"(#version 330 core
// The sun's light and the ambient light on a surface.
vec3 Sunlit(vec3 rgb, vec3 normal, vec3 ambient) {
  float sun = max(dot(normalize(normal), normalize(vec3(0.35, 0.8, -0.5))), 0.0);
  return rgb * (ambient + vec3(0.7) * sun);
}
)";

// With u_threshold 0.3 a spot whose speckle is 0.2 is discarded, one at 0.35 lies under 0.38 and
// is tinted as the edge, and one at 0.5 keeps its colour. A blob's alpha is full at uv (0.5, 0.5),
// where d is 0, and reaches 0 at the middle of each side, where d is 1; the clamp keeps the
// corners beyond that at 0.
const char* const kFragmentShader = R"(
in vec4 v_color;
in vec2 v_uv;
in vec3 v_normal;
in vec3 v_world;
in vec3 v_local;
uniform sampler2D u_texture;
uniform int u_mode;         // 0 picture, 1 glyph coverage, 2 round blob
uniform vec4 u_color;
uniform int u_lit;
uniform vec3 u_ambient;
uniform float u_threshold;  // dissolve
uniform vec4 u_clip;        // world x/y: min x, min y, max x, max y
uniform int u_clipOn;
out vec4 o_color;

// A fixed speckle over the object's own space, so a dissolve eats the same spots as it grows.
float Speckle(vec3 p) {
  p = floor(p * 14.0);
  return fract(sin(dot(p, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
}

void main() {
  vec4 c = v_color * u_color;
  if (u_mode == 1) {
    c.a *= texture(u_texture, v_uv).r;
  } else if (u_mode == 2) {
    float d = length(v_uv * 2.0 - 1.0);
    c.a *= clamp(1.0 - d, 0.0, 1.0);
  } else {
    c *= texture(u_texture, v_uv);
  }
  if (u_clipOn == 1 && (v_world.x < u_clip.x || v_world.y < u_clip.y || v_world.x > u_clip.z || v_world.y > u_clip.w))
    discard;
  if (u_threshold > 0.0) {
    float s = Speckle(v_local);
    if (s < u_threshold) discard;
    if (s < u_threshold + 0.08) c.rgb = mix(c.rgb, vec3(1.0, 0.45, 0.1), 0.85);  // the burning edge
  }
  if (u_lit == 1) c.rgb = Sunlit(c.rgb, v_normal, u_ambient);
  o_color = c;
}
)";

// Most draws (the canvases' pictures, plain colours) need none of the effects: a short program for them keeps the
// per-pixel work of a software renderer small.
const char* const kPlainFragmentShader = R"(
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D u_texture;
uniform vec4 u_color;
out vec4 o_color;
void main() { o_color = v_color * u_color * texture(u_texture, v_uv); }
)";

// Lit surfaces without effects: no discard, so the renderer tests depth before it shades.
const char* const kLitFragmentShader = R"(
in vec4 v_color;
in vec2 v_uv;
in vec3 v_normal;
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform vec3 u_ambient;
out vec4 o_color;
void main() {
  vec4 c = v_color * u_color * texture(u_texture, v_uv);
  o_color = vec4(Sunlit(c.rgb, v_normal, u_ambient), c.a);
}
)";

// Plain colour, without a texture to read.
const char* const kColourFragmentShader = R"(
in vec4 v_color;
uniform vec4 u_color;
out vec4 o_color;
void main() { o_color = v_color * u_color; }
)";

// GL joins the parts into one source, so the #version line has to open the first part. The null
// length array means each part ends at its terminating zero. A failure is logged and the shader's
// name is returned all the same.
GLuint Compile(GLenum kind, std::initializer_list<const char*> parts) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, static_cast<GLsizei>(parts.size()), parts.begin(), nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Debug::LogError(std::string("window: shader does not compile: ") + log);
  }
  return shader;
}

GLuint Link(const char* fragmentSource) {
  GLuint vertex = Compile(GL_VERTEX_SHADER, {kVertexShader});
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, {kFragmentHead, fragmentSource});
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Deleting an attached shader only marks it; GL frees it when the program that holds it is
  // deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    Debug::LogError(std::string("window: shader program does not link: ") + log);
  }
  return program;
}

// The table is indexed by the engine's comparison number: 3 gives GL_EQUAL, 8 gives GL_ALWAYS. A
// number outside 0 to 8 passes always, so a bad value does not hide the draw.
GLenum Compare(int f) {
  static const GLenum functions[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                     GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
  return f >= 0 && f < 9 ? functions[f] : GL_ALWAYS;
}

// Same scheme for the operation on pass: 2 gives GL_REPLACE, and a number outside 0 to 7 leaves
// the stencil as it is.
GLenum Operation(int op) {
  static const GLenum operations[] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                      GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
  return op >= 0 && op < 8 ? operations[op] : GL_KEEP;
}

void Toggle(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

DrawDevice::DrawDevice() {
  for (auto [kind, source] : {std::pair{kEffects, kFragmentShader}, std::pair{kPlain, kPlainFragmentShader},
                              std::pair{kColour, kColourFragmentShader}, std::pair{kLit, kLitFragmentShader}}) {
    // The kind is the index into programs_, so the order of this list does not matter, but each
    // kind of the enum needs an entry.
    Program& p = programs_[kind];
    p.name = Link(source);
    auto at = [&p](const char* name) { return glGetUniformLocation(p.name, name); };
    // Filled by position, so this order must follow the declaration order of Uniforms. A uniform
    // the program lacks, such as u_mode in the plain one, gets -1.
    p.uniforms = {at("u_viewProjection"), at("u_model"),     at("u_texture"), at("u_mode"),  at("u_color"), at("u_lit"),
                  at("u_ambient"),        at("u_threshold"), at("u_clip"),    at("u_clipOn")};
    // glUniform calls write to the program in use, so it must be bound before its defaults are
    // set. The sampler stays on unit 0, the unit Apply binds textures to.
    glUseProgram(p.name);
    glUniform1i(p.uniforms.texture, 0);
    glUniform3f(p.uniforms.ambient, 0.5f, 0.5f, 0.5f);
  }

  glGenVertexArrays(1, &streamArray_);
  glGenBuffers(1, &streamVertices_);
  glGenBuffers(1, &streamIndices_);
  SetupVertexArray(streamArray_, streamVertices_, streamIndices_);

  // One white texel stands in for texture 0: multiplying by it leaves the vertex and state colours
  // unchanged.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Alpha has its own source factor of one, so that blending over an opaque target keeps it
  // opaque: alpha 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, where the colour's factors would give 0.75.
  // The function is set once here; Apply only switches blending on and off.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Room for 16384 vertices and 32768 indices up front; clearing a vector keeps its capacity, so
  // later frames seldom allocate.
  vertices_.reserve(1 << 14);
  indices_.reserve(1 << 15);
}

// The GL context must still be current here. Meshes from Upload are not tracked, so their holder
// passes them to Release.
DrawDevice::~DrawDevice() {
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &streamVertices_);
  glDeleteBuffers(1, &streamIndices_);
  glDeleteVertexArrays(1, &streamArray_);
  for (const Program& p : programs_) glDeleteProgram(p.name);
}

void DrawDevice::SetupVertexArray(std::uint32_t vertexArray, std::uint32_t vertexBuffer, std::uint32_t indexBuffer) {
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  // The vertex array records this binding, so binding the array later brings its index buffer
  // along. The GL_ARRAY_BUFFER binding is not recorded; only the attribute pointers below remember
  // which buffer they read.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, position)));
  glEnableVertexAttribArray(1);
  // Normalised: the bytes 0 to 255 reach the shader as 0.0 to 1.0.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
  glBindVertexArray(0);
}

void DrawDevice::SetView(const glm::mat4& viewProjection) {
  Flush();
  for (const Program& p : programs_) {
    glUseProgram(p.name);
    glUniformMatrix4fv(p.uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  }
  // The loop leaves the last program bound, not the one Apply remembers. -1 matches no kind, so
  // the next Apply binds its program and sends its uniforms again.
  appliedProgram_ = -1;
}

void DrawDevice::SetAmbient(const Color& ambient) {
  Flush();
  for (const Program& p : programs_) {
    glUseProgram(p.name);
    glUniform3f(p.uniforms.ambient, ambient.r, ambient.g, ambient.b);
  }
  appliedProgram_ = -1;
}

// The vectors may move when they grow, so the returned pointers hold only until the next Reserve
// or Flush. The new elements must all be written by the caller before then.
DrawDevice::Room DrawDevice::Reserve(const DrawState& state, std::size_t vertexCount, std::size_t indexCount) {
  if (haveBatch_ && !(state == batchState_)) Flush();
  batchState_ = state;
  haveBatch_ = true;
  // Taken after the possible flush, so a new batch starts at 0. A second quad of the same state
  // gets base 4 and the indices 4, 5, 6, 6, 7, 4.
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.resize(vertices_.size() + vertexCount);
  indices_.resize(indices_.size() + indexCount);
  return {vertices_.data() + base, indices_.data() + indices_.size() - indexCount, base};
}

void DrawDevice::AddQuad(const DrawState& state, const Vector3 (&corners)[4], const Color& color, const Rect& uv) {
  Room room = Reserve(state, 4, 6);
  room.vertices[0] = MakeVertex(corners[0], color, {uv.xMin(), uv.yMin()});
  room.vertices[1] = MakeVertex(corners[1], color, {uv.xMin(), uv.yMax()});
  room.vertices[2] = MakeVertex(corners[2], color, {uv.xMax(), uv.yMax()});
  room.vertices[3] = MakeVertex(corners[3], color, {uv.xMax(), uv.yMin()});
  const std::uint32_t b = room.base;
  // Two triangles sharing the diagonal from corner 0 to corner 2, both wound in the order of the
  // corners, which matters when cullBack is on.
  const std::uint32_t indices[6] = {b, b + 1, b + 2, b + 2, b + 3, b};
  std::copy(indices, indices + 6, room.indices);
}

// Two kinds of memory are kept apart: `all` covers GL's global state, which Clear invalidates, and
// uniformsStale also covers the values held per program, which a program switch makes unknown.
void DrawDevice::Apply(const DrawState& s, const glm::mat4& model) {
  const bool all = !appliedValid_;
  const DrawState& a = applied_;
  int kind = kEffects;
  // The cheaper programs serve only pictures without dissolve or clipping: lit ones take kLit,
  // textured ones kPlain, the rest kColour. A glyph, a blob, a threshold of 0.2 or a clip
  // rectangle needs kEffects.
  if (s.mode == TextureMode::Picture && s.threshold <= 0 && !s.clip) kind = s.lit ? kLit : s.texture ? kPlain : kColour;
  // Uniforms are the program's own: after a switch every one is set again.
  const bool uniformsStale = all || kind != appliedProgram_;
  const Uniforms& uniforms = programs_[kind].uniforms;
  if (kind != appliedProgram_) glUseProgram(programs_[kind].name);
  appliedProgram_ = kind;
  if (all || s.texture != a.texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.texture ? s.texture : white_);
  }
  // GL ignores a write to location -1, so the same calls serve programs that lack some of these
  // uniforms.
  if (uniformsStale || s.mode != a.mode) glUniform1i(uniforms.mode, static_cast<GLint>(s.mode));
  if (uniformsStale || !(s.color == a.color)) glUniform4f(uniforms.color, s.color.r, s.color.g, s.color.b, s.color.a);
  if (uniformsStale || s.lit != a.lit) glUniform1i(uniforms.lit, s.lit ? 1 : 0);
  if (uniformsStale || s.threshold != a.threshold) glUniform1f(uniforms.threshold, s.threshold);
  if (uniformsStale || s.clip != a.clip) glUniform1i(uniforms.clipOn, s.clip ? 1 : 0);
  if (s.clip) glUniform4f(uniforms.clip, s.clipRect.x, s.clipRect.y, s.clipRect.z, s.clipRect.w);
  if (all || !(s.stencil == a.stencil)) {
    Toggle(GL_STENCIL_TEST, s.stencil.enabled);
    // While the test is off its function and masks are left alone. Enabling it makes the two
    // states differ, so they are then set in full.
    if (s.stencil.enabled) {
      glStencilFunc(Compare(s.stencil.compare), s.stencil.reference, static_cast<GLuint>(s.stencil.readMask));
      glStencilOp(GL_KEEP, GL_KEEP, Operation(s.stencil.operation));
      glStencilMask(static_cast<GLuint>(s.stencil.writeMask));
    }
  }
  if (all || s.colorMask != a.colorMask) {
    // A mask of 14 is 8 + 4 + 2: it writes red, green and blue and leaves alpha alone.
    glColorMask((s.colorMask & 8) != 0, (s.colorMask & 4) != 0, (s.colorMask & 2) != 0, (s.colorMask & 1) != 0);
  }
  if (all || s.blend != a.blend) Toggle(GL_BLEND, s.blend);
  if (all || s.depthTest != a.depthTest) Toggle(GL_DEPTH_TEST, s.depthTest);
  if (all || s.depthWrite != a.depthWrite) glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
  if (all || s.cullBack != a.cullBack) Toggle(GL_CULL_FACE, s.cullBack);
  if (uniformsStale || model != appliedModel_) glUniformMatrix4fv(uniforms.model, 1, GL_FALSE, glm::value_ptr(model));
  applied_ = s;
  appliedModel_ = model;
  appliedValid_ = true;
}

void DrawDevice::Flush() {
  if (!haveBatch_) return;
  haveBatch_ = false;
  // Vertices without indices draw nothing, but they must be dropped or the next batch would start
  // behind them.
  if (indices_.empty()) {
    vertices_.clear();
    return;
  }
  // Batched vertices are already in world space, hence the identity matrix.
  Apply(batchState_, glm::mat4(1.0f));
  glBindVertexArray(streamArray_);
  glBindBuffer(GL_ARRAY_BUFFER, streamVertices_);
  const std::size_t vertexBytes = vertices_.size() * sizeof(GpuVertex);
  const std::size_t indexBytes = indices_.size() * sizeof(std::uint32_t);
  // A fresh store each time (orphaning), so the driver never waits for the draw before.
  streamVertexCapacity_ = std::max(streamVertexCapacity_, vertexBytes);
  streamIndexCapacity_ = std::max(streamIndexCapacity_, indexBytes);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamVertexCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices_.data());
  // This reaches streamIndices_ because streamArray_ is bound and carries that binding.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamIndexCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), indices_.data());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  ++drawCount_;
  vertices_.clear();
  indices_.clear();
}

void DrawDevice::DrawMesh(const GpuMesh& mesh, const glm::mat4& model, const DrawState& state) {
  // What was batched earlier must be drawn before the mesh, or the two would swap places in the
  // picture.
  Flush();
  if (mesh.indexCount == 0) return;
  Apply(state, model);
  glBindVertexArray(mesh.vertexArray);
  glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  ++drawCount_;
}

GpuMesh DrawDevice::Upload(std::span<const GpuVertex> vertices, std::span<const std::uint32_t> indices) {
  GpuMesh mesh;
  glGenVertexArrays(1, &mesh.vertexArray);
  glGenBuffers(1, &mesh.vertexBuffer);
  glGenBuffers(1, &mesh.indexBuffer);
  SetupVertexArray(mesh.vertexArray, mesh.vertexBuffer, mesh.indexBuffer);
  // SetupVertexArray ends with no array bound. Binding it again restores the index buffer, while
  // the vertex buffer is still bound from the setup.
  glBindVertexArray(mesh.vertexArray);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  mesh.indexCount = static_cast<int>(indices.size());
  return mesh;
}

// GL ignores the name 0, so releasing an empty mesh, or the same one again after the reset, does
// nothing.
void DrawDevice::Release(GpuMesh& mesh) {
  glDeleteBuffers(1, &mesh.vertexBuffer);
  glDeleteBuffers(1, &mesh.indexBuffer);
  glDeleteVertexArrays(1, &mesh.vertexArray);
  mesh = {};
}

void DrawDevice::Clear(bool color, const Color& background, bool depth, bool stencil) {
  Flush();
  GLbitfield bits = 0;
  // glClear obeys the write masks, and the last draw may have closed some. Each part to be cleared
  // therefore has its mask opened first.
  if (color) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (depth) {
    glDepthMask(GL_TRUE);
    bits |= GL_DEPTH_BUFFER_BIT;
  }
  if (stencil) {
    glStencilMask(0xFF);
    glClearStencil(0);
    bits |= GL_STENCIL_BUFFER_BIT;
  }
  if (bits) glClear(bits);
  appliedValid_ = false;  // the masks set here are not the applied state's
}

// A batch still waiting is not counted until it is flushed.
int DrawDevice::TakeDrawCount() {
  int count = drawCount_;
  drawCount_ = 0;
  return count;
}

}  // namespace engine
