/*
 * Connects ImGui to the game's input, the SDL window and OpenGL. Input events arrive between
 * frames: keys and text go straight into ImGui's IO, while mouse buttons and wheel wait in members
 * until newFrame copies them over. newFrame also prepares the GL objects, sizes and mouse
 * position, starts the ImGui frame and then refreshes the capture flags that onKeyEvent returns.
 * Once ImGui has finished the frame, renderDrawLists draws it with GL objects held in one
 * file-level state, which is rebuilt when the context generation changes. An ImGui context must be
 * current before init or newFrame is called.
 */
#include "debug/imgui/ImguiWindowManager.h"

#include "engine/base/Director.h"
#include "engine/platform/GLView.h"
#include "engine/platform/GLViewImpl.h"
#include "engine/renderer/GLStateCache.h"
#include "input/ControllersManager.h"
#include "input/GameKeyCode.h"
#include "input/IMEControllerManager.h"
#include "input/IMEEvent.h"
#include "input/MouseKeyEvent.h"
#include "input/MouseManager.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cstddef>
#include <string>

namespace
{
// Turns display coordinates into clip space through ProjMtx. createDeviceObjects looks up the
// uniform and the three inputs by these exact names, so a rename has to be made in both places.
const char* kVertexShader = "#version 330\nuniform mat4 ProjMtx;\nin vec2 Position;\nin vec2 UV;\nin vec4 Color;\n"
                            "out vec2 Frag_UV;\nout vec4 Frag_Color;\nvoid main()\n{\n\tFrag_UV = UV;\n"
                            "\tFrag_Color = Color;\n\tgl_Position = ProjMtx * vec4(Position.xy,0,1);\n}\n";
// Multiplies the vertex colour by the texel, so white atlas texels leave the colour unchanged and
// glyph texels shape it through their alpha.
const char* kFragmentShader = "#version 330\nuniform sampler2D Texture;\nin vec2 Frag_UV;\nin vec4 Frag_Color;\n"
                              "out vec4 Out_Color;\nvoid main()\n{\n\tOut_Color = Frag_Color * texture( Texture, "
                              "Frag_UV.st);\n}\n";

// Shared by every manager of the process; made again when the GL context is new.
struct RendererState
{
    // Context generation in which the names below were made; in another context they refer to
    // nothing or to foreign objects.
    unsigned int generation = 0;
    GLuint program = 0;
    GLuint vertexShader = 0;
    GLuint fragmentShader = 0;
    // A location of -1 means the name was not found in the linked program.
    GLint textureLocation = -1;
    GLint projLocation = -1;
    GLint positionLocation = -1;
    GLint uvLocation = -1;
    GLint colorLocation = -1;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLuint vao = 0;
    // Filled last by createDeviceObjects, so a non-zero value shows that the whole setup has run.
    GLuint fontTexture = 0;
};
RendererState s_gl;

// Both tests are needed: the texture name alone would still look usable after the context was
// replaced.
bool deviceObjectsValid()
{
    return s_gl.fontTexture != 0 && s_gl.generation == engine::GL::contextGeneration();
}

const char* getClipboardText(void* /*userData*/)
{
    // ImGui receives a bare pointer and does not free it, so the text lives in a static string and
    // stays readable until the next call.
    static std::string s_text;
    s_text.clear();
    if (char* text = SDL_GetClipboardText())
    {
        // SDL hands over an allocated copy, which must be released with SDL_free once the string
        // holds the text.
        s_text = text;
        SDL_free(text);
    }
    return s_text.c_str();
}

void setClipboardText(void* /*userData*/, const char* text)
{
    // Null is turned into an empty string, which clears the clipboard text.
    SDL_SetClipboardText(text != nullptr ? text : "");
}
} // namespace

ImguiWindowManager::~ImguiWindowManager()
{
    // Without a completed init there is nothing to take back. Otherwise the input managers would
    // keep a pointer to a destroyed listener; each is checked for null because it may be gone
    // already at shutdown.
    if (!_registered)
        return;
    if (MouseManager* mouse = MouseManager::getInstance())
        mouse->removeListener(this);
    if (ControllersManager* controllers = ControllersManager::getInstance())
        controllers->removeListener(this);
    if (IMEControllerManager* ime = IMEControllerManager::getInstance())
        ime->removeListener(this);
}

// Each entry is an index into io.KeysDown, the array that onKeyEvent fills by game key code. The
// values therefore have to be game key codes, not SDL or ASCII ones, and must stay below the size
// of that array.
void ImguiWindowManager::writeKeyMap(ImGuiIO& io)
{
    io.KeyMap[ImGuiKey_Tab] = GK_TAB;
    io.KeyMap[ImGuiKey_LeftArrow] = 10;
    io.KeyMap[ImGuiKey_RightArrow] = 9;
    io.KeyMap[ImGuiKey_UpArrow] = 11;
    io.KeyMap[ImGuiKey_DownArrow] = 12;
    io.KeyMap[ImGuiKey_PageUp] = 74;
    io.KeyMap[ImGuiKey_PageDown] = 75;
    io.KeyMap[ImGuiKey_Home] = 76;
    io.KeyMap[ImGuiKey_End] = 78;
    io.KeyMap[ImGuiKey_Delete] = 86;
    io.KeyMap[ImGuiKey_Backspace] = 77;
    io.KeyMap[ImGuiKey_Enter] = 13;
    // The Space code stands here; Space itself never reaches ImGui, so ImGui never sees Escape.
    io.KeyMap[ImGuiKey_Escape] = GK_SPACE;
    // Code 0 is an ordinary index here; ImGui treats a negative entry as unmapped. These six
    // letters serve the text field shortcuts: select all, copy, paste, cut, redo and undo.
    io.KeyMap[ImGuiKey_A] = 0;
    io.KeyMap[ImGuiKey_C] = 79;
    io.KeyMap[ImGuiKey_V] = 80;
    io.KeyMap[ImGuiKey_X] = 67;
    io.KeyMap[ImGuiKey_Y] = 81;
    io.KeyMap[ImGuiKey_Z] = 82;
}

void ImguiWindowManager::init()
{
    // The IO belongs to the current ImGui context, so these settings are written on every call,
    // even when the listener is already registered.
    ImGuiIO& io = ImGui::GetIO();
    writeKeyMap(io);
    io.GetClipboardTextFn = getClipboardText;
    io.SetClipboardTextFn = setClipboardText;
    io.ClipboardUserData = nullptr;
    io.BackendRendererName = "quillmoor_gl33";
    io.BackendPlatformName = "quillmoor_input";

    // Keeps a repeated init from adding this listener to the input managers twice.
    if (_registered)
        return;
    _registered = true;
    if (MouseManager* mouse = MouseManager::getInstance())
        mouse->addListener(this);
    if (ControllersManager* controllers = ControllersManager::getInstance())
        controllers->addListener(this);
    if (IMEControllerManager* ime = IMEControllerManager::getInstance())
        ime->addListener(this);
}

// Feeds one input event to ImGui. For keyboard and mouse it returns the capture flag computed by
// the latest newFrame, so the answer describes the windows as they stood in that frame; text and
// other events return false. The controller type decides which event class the static_cast
// assumes, so the two must agree.
bool ImguiWindowManager::onKeyEvent(ControllerKeyEvent* event)
{
    if (event == nullptr || ImGui::GetCurrentContext() == nullptr)
        return false;
    ImGuiIO& io = ImGui::GetIO();
    switch (event->getControllerType())
    {
    case CONTROLLER_TYPE_IME: {
        // Each text event replaces what is still pending. The text is UTF-8: decoded whole, so
        // letters beyond ASCII arrive as themselves rather than one junk character per byte.
        const std::string text = static_cast<IMEEvent*>(event)->getText();
        io.ClearInputCharacters();
        io.AddInputCharactersUTF8(text.c_str());
        return false;
    }
    case CONTROLLER_TYPE_KEYBOARD: {
        const int key = event->getKeyCode();
        // Leaves before KeysDown is touched: with Escape mapped to this code, a recorded Space
        // press would act as Escape, for instance cancelling a text edit.
        if (key == GK_SPACE)
            return false;
        // Number of elements in KeysDown. A code outside 0 to count - 1 is not stored, since it
        // would write past the array, but it still gets the capture answer.
        const int count = static_cast<int>(sizeof(io.KeysDown) / sizeof(io.KeysDown[0]));
        if (key < 0 || key >= count)
            return _wantsKeyboard;
        // States other than held and released leave the entry as it was.
        if (event->getKeyState() == KEY_STATE_HELD)
            io.KeysDown[key] = true;
        else if (event->getKeyState() == KEY_STATE_RELEASED)
            io.KeysDown[key] = false;
        // Derived from the array after the update, so letting go of left Ctrl while right Ctrl is
        // still down keeps KeyCtrl set.
        io.KeyCtrl = io.KeysDown[GK_LEFT_CTRL] || io.KeysDown[GK_RIGHT_CTRL];
        io.KeyShift = io.KeysDown[GK_LEFT_SHIFT] || io.KeysDown[GK_RIGHT_SHIFT];
        io.KeyAlt = io.KeysDown[GK_LEFT_ALT] || io.KeysDown[GK_RIGHT_ALT];
        return _wantsKeyboard;
    }
    case CONTROLLER_TYPE_MOUSE: {
        const int key = event->getKeyCode();
        // Only members change here; ImGui sees them when the next newFrame calls applyMouseState.
        if (event->getKeyState() == KEY_STATE_HELD)
        {
            // Wheel steps add up with their sign flipped, so events with y of 1 and 2 before the
            // next frame give -3. Overwriting instead of adding would lose all but the last step.
            if (key == GK_MOUSE_LEFT)
                _leftDown = true;
            else if (key == GK_MOUSE_RIGHT)
                _rightDown = true;
            else if (key == GK_MOUSE_WHEEL)
                _wheel -= static_cast<MouseKeyEvent*>(event)->getY();
        }
        else if (event->getKeyState() == KEY_STATE_RELEASED)
        {
            if (key == GK_MOUSE_LEFT)
                _leftDown = false;
            else if (key == GK_MOUSE_RIGHT)
                _rightDown = false;
        }
        return _wantsMouse;
    }
    default:
        return false;
    }
}

// Buttons are states and keep their value from frame to frame, whereas the wheel is an amount of
// movement: without the reset, one notch would go on scrolling in every later frame.
void ImguiWindowManager::applyMouseState(ImGuiIO& io)
{
    io.MouseDown[0] = _leftDown;
    io.MouseDown[1] = _rightDown;
    io.MouseWheel = _wheel;
    _wheel = 0.0f;
}

// Reads ImGui's internal context instead of the IO capture flags. The keyboard flag is thus set as
// soon as an ImGui window has navigation focus, even with no text field active, and the mouse flag
// while a window is under the cursor. Without a context both become false.
void ImguiWindowManager::updateCaptureFlags()
{
    ImGuiContext* context = ImGui::GetCurrentContext();
    _wantsKeyboard = context != nullptr && context->NavWindow != nullptr;
    _wantsMouse = context != nullptr && context->HoveredWindow != nullptr;
}

void ImguiWindowManager::newFrame()
{
    ImGuiIO& io = ImGui::GetIO();
    // Runs on the first frame with a ready context and again after the context generation changes.
    // It comes before NewFrame because it also builds the font atlas.
    if (engine::GL::isContextReady() && !deviceObjectsValid())
        createDeviceObjects();
    // Without GL the atlas still has to exist for ImGui to start a frame.
    if (!io.Fonts->IsBuilt())
    {
        // Asking for the pixels builds the atlas as a side effect; the pointer and sizes are not
        // used afterwards.
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }

    // w and h are the window size in the units mouse positions use; fw and fh are the size of the
    // drawable in pixels. They differ on high-density displays.
    int w = 0;
    int h = 0;
    int fw = 0;
    int fh = 0;
    // ImGui reads a position of -FLT_MAX as no mouse, so nothing is hovered while another window
    // has the mouse focus.
    float mouseX = -FLT_MAX;
    float mouseY = -FLT_MAX;
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (view != nullptr)
    {
        // Starting values for a view without an SDL window: both sizes are equal, which gives a
        // framebuffer scale of 1.
        const engine::Size frame = view->getFrameSize();
        w = static_cast<int>(frame.width);
        h = static_cast<int>(frame.height);
        fw = w;
        fh = h;
        if (auto* impl = dynamic_cast<engine::GLViewImpl*>(view))
        {
            if (SDL_Window* window = impl->getWindow())
            {
                SDL_GetWindowSize(window, &w, &h);
                SDL_GL_GetDrawableSize(window, &fw, &fh);
                // Zero sizes make renderDrawLists return early, so a minimized window draws
                // nothing.
                if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)
                    w = h = fw = fh = 0;
                if (SDL_GetMouseFocus() == window)
                {
                    int mx = 0;
                    int my = 0;
                    SDL_GetMouseState(&mx, &my);
                    mouseX = static_cast<float>(mx);
                    mouseY = static_cast<float>(my);
                }
            }
        }
    }
    io.DisplaySize = ImVec2(static_cast<float>(w), static_cast<float>(h));
    // A window of 800 x 600 with a drawable of 1600 x 1200 gives a scale of 2 on both axes. The
    // tests avoid dividing by zero when the window has no size.
    io.DisplayFramebufferScale =
        ImVec2(w > 0 ? static_cast<float>(fw) / static_cast<float>(w) : 0.0f,
               h > 0 ? static_cast<float>(fh) / static_cast<float>(h) : 0.0f);
    io.MousePos = ImVec2(mouseX, mouseY);
    applyMouseState(io);
    // ImGui needs a positive time step between frames; a missing one is taken as a sixtieth of a
    // second.
    if (io.DeltaTime <= 0.0f)
        io.DeltaTime = 1.0f / 60.0f;

    ImGui::NewFrame();
    // Has to follow NewFrame, which works out the hovered and focused windows from the input
    // written above.
    updateCaptureFlags();
}

// Maps x from 0..width to -1..1 and y from 0..height to 1..-1, so that y grows downwards. At 800 x
// 600 the point (800, 600) becomes (2/800 * 800 - 1, -2/600 * 600 + 1) = (1, -1). Both sizes must
// be non-zero; renderDrawLists returns before this call when the framebuffer is empty.
void ImguiWindowManager::projectionFor(float width, float height, float out[16])
{
    const float m[16] = {2.0f / width, 0.0f, 0.0f, 0.0f, 0.0f, -2.0f / height, 0.0f, 0.0f,
                         0.0f,         0.0f, -1.0f, 0.0f, -1.0f, 1.0f,          0.0f, 1.0f};
    for (int i = 0; i < 16; ++i)
        out[i] = m[i];
}

// GL measures the box from the bottom edge, ImGui from the top, so the lower edge y2 gives the GL
// origin. In a framebuffer 600 high, the clip (10, 20, 110, 70) becomes x 10, y 600 - 70 = 530,
// width 100, height 50. A reversed or empty clip gives a size of zero or less, which the caller
// skips.
void ImguiWindowManager::scissorFor(float x1, float y1, float x2, float y2, int framebufferHeight, int out[4])
{
    out[0] = static_cast<int>(x1);
    out[1] = static_cast<int>(static_cast<float>(framebufferHeight) - y2);
    out[2] = static_cast<int>(x2 - x1);
    out[3] = static_cast<int>(y2 - y1);
}

// Builds the program, buffers, vertex array and font texture in the current context, then puts
// back the texture, array buffer and vertex array bindings it changed.
bool ImguiWindowManager::createDeviceObjects()
{
    GLint lastTexture = 0;
    GLint lastArrayBuffer = 0;
    GLint lastVertexArray = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &lastArrayBuffer);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &lastVertexArray);

    // The old names are forgotten without glDelete calls: after a context change they could match
    // objects that now belong to someone else.
    s_gl = RendererState();
    s_gl.generation = engine::GL::contextGeneration();
    s_gl.program = glCreateProgram();
    s_gl.vertexShader = glCreateShader(GL_VERTEX_SHADER);
    s_gl.fragmentShader = glCreateShader(GL_FRAGMENT_SHADER);
    glShaderSource(s_gl.vertexShader, 1, &kVertexShader, nullptr);
    glShaderSource(s_gl.fragmentShader, 1, &kFragmentShader, nullptr);
    glCompileShader(s_gl.vertexShader);
    glCompileShader(s_gl.fragmentShader);
    glAttachShader(s_gl.program, s_gl.vertexShader);
    glAttachShader(s_gl.program, s_gl.fragmentShader);
    glLinkProgram(s_gl.program);

    s_gl.textureLocation = glGetUniformLocation(s_gl.program, "Texture");
    s_gl.projLocation = glGetUniformLocation(s_gl.program, "ProjMtx");
    s_gl.positionLocation = glGetAttribLocation(s_gl.program, "Position");
    s_gl.uvLocation = glGetAttribLocation(s_gl.program, "UV");
    s_gl.colorLocation = glGetAttribLocation(s_gl.program, "Color");

    glGenBuffers(1, &s_gl.vbo);
    glGenBuffers(1, &s_gl.ibo);
    glGenVertexArrays(1, &s_gl.vao);
    // The vertex array records the attribute setup together with the buffer bound at each
    // glVertexAttribPointer call. Both must therefore be bound first, and renderDrawLists later
    // gets the whole layout by binding the vertex array alone.
    glBindVertexArray(s_gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s_gl.vbo);
    // A failed link leaves the locations at -1: nothing is drawn then, and no attribute is touched.
    if (s_gl.positionLocation >= 0 && s_gl.uvLocation >= 0 && s_gl.colorLocation >= 0)
    {
        glEnableVertexAttribArray(static_cast<GLuint>(s_gl.positionLocation));
        glEnableVertexAttribArray(static_cast<GLuint>(s_gl.uvLocation));
        glEnableVertexAttribArray(static_cast<GLuint>(s_gl.colorLocation));
        glVertexAttribPointer(static_cast<GLuint>(s_gl.positionLocation), 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                              reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
        glVertexAttribPointer(static_cast<GLuint>(s_gl.uvLocation), 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                              reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
        // The colour is four bytes; GL_TRUE scales each from 0..255 to 0..1, so 255 reaches the
        // shader as 1.0.
        glVertexAttribPointer(static_cast<GLuint>(s_gl.colorLocation), 4, GL_UNSIGNED_BYTE, GL_TRUE,
                              sizeof(ImDrawVert), reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
    }
    createFontsTexture();

    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(lastArrayBuffer));
    glBindVertexArray(static_cast<GLuint>(lastVertexArray));
    // The calls above go to GL directly, behind the engine's back, so what its cache remembers may
    // no longer match.
    engine::GL::invalidateStateCache();
    return true;
}

// Uploads the atlas and gives its texture name to ImGui. The atlas is built by the pixel request
// if that has not happened yet.
void ImguiWindowManager::createFontsTexture()
{
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);

    GLint lastTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
    glGenTextures(1, &s_gl.fontTexture);
    glBindTexture(GL_TEXTURE_2D, s_gl.fontTexture);
    // Only level 0 is uploaded. The default minifying filter expects mipmaps, and without them the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The GL name travels as an ImTextureID through the draw commands, and renderDrawLists casts
    // it back when binding.
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(s_gl.fontTexture)));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
}

// Draws the lists in order with the shared objects. GL state is read first, changed for ImGui and
// written back at the end, so the steps in between must not return early.
void ImguiWindowManager::renderDrawLists(ImDrawData* drawData)
{
    if (drawData == nullptr || !deviceObjectsValid())
        return;
    const ImGuiIO& io = ImGui::GetIO();
    // Back from window units to pixels: 800 wide at a scale of 2 gives 1600.
    const int fbWidth = static_cast<int>(io.DisplaySize.x * io.DisplayFramebufferScale.x);
    const int fbHeight = static_cast<int>(io.DisplaySize.y * io.DisplayFramebufferScale.y);
    if (fbWidth == 0 || fbHeight == 0)
        return;
    // Scales the clip rectangles in place, so with a scale other than 1 the same draw data must
    // not be passed twice.
    drawData->ScaleClipRects(io.DisplayFramebufferScale);

    GLint lastProgram = 0;
    GLint lastTexture = 0;
    GLint lastActiveTexture = 0;
    GLint lastArrayBuffer = 0;
    GLint lastElementBuffer = 0;
    GLint lastVertexArray = 0;
    GLint lastBlendSrc = 0;
    GLint lastBlendDst = 0;
    GLint lastBlendEqRgb = 0;
    GLint lastBlendEqAlpha = 0;
    GLint lastViewport[4] = {0, 0, 0, 0};
    GLint lastScissor[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_CURRENT_PROGRAM, &lastProgram);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &lastActiveTexture);
    // The 2D texture binding is kept per unit. Unit 0 is selected before the query because ImGui's
    // textures are bound there, and the unit active before has already been saved.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &lastArrayBuffer);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &lastVertexArray);
    glGetIntegerv(GL_BLEND_SRC, &lastBlendSrc);
    glGetIntegerv(GL_BLEND_DST, &lastBlendDst);
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &lastBlendEqRgb);
    glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &lastBlendEqAlpha);
    glGetIntegerv(GL_VIEWPORT, lastViewport);
    glGetIntegerv(GL_SCISSOR_BOX, lastScissor);
    const GLboolean lastBlend = glIsEnabled(GL_BLEND);
    const GLboolean lastCull = glIsEnabled(GL_CULL_FACE);
    const GLboolean lastDepth = glIsEnabled(GL_DEPTH_TEST);
    const GLboolean lastScissorTest = glIsEnabled(GL_SCISSOR_TEST);

    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Plain alpha blending: a source alpha of 0.25 mixes a quarter of the new colour with three
    // quarters of the old.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, fbWidth, fbHeight);

    float projection[16];
    projectionFor(io.DisplaySize.x, io.DisplaySize.y, projection);
    glUseProgram(s_gl.program);
    // The sampler reads from unit 0, the one made active above.
    glUniform1i(s_gl.textureLocation, 0);
    glUniformMatrix4fv(s_gl.projLocation, 1, GL_FALSE, projection);
    glBindVertexArray(s_gl.vao);
    // The element buffer binding belongs to the vertex array: read it once ours is bound.
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &lastElementBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, s_gl.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s_gl.ibo);

    // ImDrawIdx can be configured as 16 or 32 bits, so the GL type follows its size.
    const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    for (int n = 0; n < drawData->CmdListsCount; ++n)
    {
        const ImDrawList* list = drawData->CmdLists[n];
        // Each list replaces the contents of both buffers, so its commands have to be drawn before
        // the next list is uploaded.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size) * sizeof(ImDrawVert),
                     list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->IdxBuffer.Size) * sizeof(ImDrawIdx),
                     list->IdxBuffer.Data, GL_STREAM_DRAW);
        for (int c = 0; c < list->CmdBuffer.Size; ++c)
        {
            const ImDrawCmd& cmd = list->CmdBuffer[c];
            if (cmd.UserCallback != nullptr)
            {
                // ImDrawCallback_ResetRenderState is a marker value and not a real function, so it
                // must not be called.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState)
                    cmd.UserCallback(list, &cmd);
                continue;
            }
            int box[4];
            scissorFor(cmd.ClipRect.x, cmd.ClipRect.y, cmd.ClipRect.z, cmd.ClipRect.w, fbHeight, box);
            // Nothing would be visible, and glScissor rejects negative sizes.
            if (box[2] <= 0 || box[3] <= 0)
                continue;
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<intptr_t>(cmd.GetTexID())));
            glScissor(box[0], box[1], box[2], box[3]);
            // IdxOffset counts indices while GL wants bytes: offset 300 with 2-byte indices starts
            // at byte 600. VtxOffset is added to each index, which lets 16-bit indices reach into
            // lists of more than 65536 vertices.
            glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), indexType,
                                     reinterpret_cast<const void*>(cmd.IdxOffset * sizeof(ImDrawIdx)),
                                     static_cast<GLint>(cmd.VtxOffset));
        }
    }

    glUseProgram(static_cast<GLuint>(lastProgram));
    // The texture goes back while unit 0 is still active; switching units first would bind it to
    // the wrong one.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
    glActiveTexture(static_cast<GLenum>(lastActiveTexture));
    // Written while our vertex array is still bound, because the value was read from it. After the
    // next line it would change the caller's vertex array instead.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(lastElementBuffer));
    glBindVertexArray(static_cast<GLuint>(lastVertexArray));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(lastArrayBuffer));
    glBlendEquationSeparate(static_cast<GLenum>(lastBlendEqRgb), static_cast<GLenum>(lastBlendEqAlpha));
    glBlendFunc(static_cast<GLenum>(lastBlendSrc), static_cast<GLenum>(lastBlendDst));
    if (lastBlend)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    if (lastCull)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    if (lastDepth)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    if (lastScissorTest)
        glEnable(GL_SCISSOR_TEST);
    else
        glDisable(GL_SCISSOR_TEST);
    glScissor(lastScissor[0], lastScissor[1], lastScissor[2], lastScissor[3]);
    glViewport(lastViewport[0], lastViewport[1], lastViewport[2], lastViewport[3]);
}
