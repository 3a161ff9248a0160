#pragma once

// The GL scalar types the engine API uses, declared exactly as the GL headers do so that both
// can be included together without pulling GL into every file.
typedef unsigned char GLubyte;
typedef unsigned int GLenum;
typedef unsigned int GLuint;
typedef int GLint;
typedef float GLfloat;
