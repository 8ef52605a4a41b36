#pragma once
// OpenGL 3.3 core entry points. The desktop libGL exports them directly, so no loader
// is needed; only the window backend includes this.

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
