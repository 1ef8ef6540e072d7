/*
 * Gives the renderer an OpenGL ES 2 context that draws into an off-screen pixel buffer. The first
 * make_current creates buffer and context on a display shared by the process; a failed step
 * throws.
 */
#include "platform/headless/offscreen_surface.hpp"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

namespace nidrello {
namespace {

void require(bool succeeded) {
  if (!succeeded) throw std::runtime_error{"cannot make an OpenGL ES 2 context without a display"};
}

/// EGL has one such display for the process, and ending it would end every surface's context.
EGLDisplay display() {
  // If opening throws, the static stays unset and the next call tries again.
  static const EGLDisplay shared = [] {
    const EGLDisplay opened =
        eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    require(eglInitialize(opened, nullptr, nullptr));
    return opened;
  }();
  return shared;
}

}  // namespace

OffscreenSurface::~OffscreenSurface() {
  if (!surface_) return;
  // EGL puts off destroying a context that is still current, so it is released first.
  if (eglGetCurrentContext() == context_) {
    eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }
  eglDestroyContext(display(), context_);
  eglDestroySurface(display(), surface_);
}

void OffscreenSurface::make_current() {
  if (!surface_) create();
  // If an earlier create failed at the context, context_ is null and would equal having no current
  // context. The null check sends that case on to the call below, which fails and throws.
  if (context_ && eglGetCurrentContext() == context_) return;
  require(eglMakeCurrent(display(), surface_, surface_, context_));
}

void OffscreenSurface::show() {
  // A pixel buffer has nothing to swap, so this just waits until the drawing is done.
  glFinish();
}

void OffscreenSurface::create() {
  // Asking for no colour sizes sorts the smallest first; the buffer size then rules out 16 bits.
  const EGLint wanted[] = {EGL_SURFACE_TYPE,
                           EGL_PBUFFER_BIT,
                           EGL_RENDERABLE_TYPE,
                           EGL_OPENGL_ES2_BIT,
                           EGL_BUFFER_SIZE,
                           24,
                           EGL_NONE};
  EGLConfig config = nullptr;
  EGLint found = 0;
  // The call also succeeds when no configuration matches, hence the count.
  require(eglChooseConfig(display(), wanted, &config, 1, &found) && found == 1);

  const EGLint size[] = {EGL_WIDTH, static_cast<EGLint>(size_.x), EGL_HEIGHT,
                         static_cast<EGLint>(size_.y), EGL_NONE};
  surface_ = eglCreatePbufferSurface(display(), config, size);
  require(surface_ != EGL_NO_SURFACE);
  const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  context_ = eglCreateContext(display(), config, EGL_NO_CONTEXT, version);
  require(context_ != EGL_NO_CONTEXT);
}

}  // namespace nidrello
