/*
 * Keeps one replaceable file-access object for the process and does its disk work. The main thread
 * fetches the object through a raw atomic pointer, while other threads take s_mutex and keep a
 * counted reference, which is how collectReplacedInstances can tell when a replaced object is no
 * longer held. Reads turn a name into a full path by trying the search paths in order, then load
 * the whole file into a Data. Writes, renames and removals use the path they are given and skip
 * that search. The mutex covers only the instance bookkeeping, so change the search paths while no
 * other thread is looking files up.
 */
#include "engine/files/FileUtils.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace engine {

namespace {

// The current instance and the ones replaced by setDelegate. Worker threads keep a reference to
// every instance they obtained (until they exit), so a replaced instance is only freed on the
// main thread once no worker can still be inside one of its calls.
std::mutex s_mutex;
// Read and written only under s_mutex; s_raw mirrors its pointer.
std::shared_ptr<FileUtils> s_current;
// Lets the main thread fetch the instance without locking. Null means the next getInstance call
// creates a default one.
std::atomic<FileUtils*> s_raw{nullptr};
std::vector<std::shared_ptr<FileUtils>> s_replaced;
std::atomic<bool> s_mainThreadKnown{false};
std::thread::id s_mainThread;
// Destroyed at thread exit, which drops the thread's references and lets the use counts in
// s_replaced fall to 1.
thread_local std::vector<std::shared_ptr<FileUtils>> t_held;

// The first thread to get here is recorded as the main thread for good, so getInstance or
// setDelegate has to run there before any worker starts. The id is written before the release
// store of the flag, so a thread that sees the flag set also sees the id. It locks s_mutex itself
// and must not be called with that lock held.
bool isMainThread()
{
    if (!s_mainThreadKnown.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> lock(s_mutex);
        // Checked again under the lock, because another thread may have recorded itself between
        // the first check and the lock.
        if (!s_mainThreadKnown.load(std::memory_order_relaxed)) {
            s_mainThread = std::this_thread::get_id();
            s_mainThreadKnown.store(true, std::memory_order_release);
        }
    }
    return std::this_thread::get_id() == s_mainThread;
}

// Caller holds s_mutex.
void ensureInstanceLocked()
{
    if (!s_current) {
        auto* instance = new FileUtils();
        // Runs with s_mutex held, and that mutex is not recursive, so init must not reach
        // getInstance or it would deadlock.
        instance->init();
        s_current.reset(instance);
        s_raw.store(instance, std::memory_order_release);
    }
}

// An empty path stays empty, since adding a slash would turn it into the file system root.
std::string withSlash(std::string path)
{
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

std::string executableFolder()
{
    char buffer[PATH_MAX];
    // readlink does not terminate the string; the size minus one leaves room for the zero byte
    // written below.
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0) {
        return "./";
    }
    buffer[n] = '\0';
    std::string path(buffer);
    size_t slash = path.rfind('/');
    // Keeps the slash: "/opt/game/bin/app" has its last one at index 13, so the first 14
    // characters give "/opt/game/bin/".
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// stat follows symbolic links, so a link to a regular file counts, while a folder of the same name
// does not.
bool isRegularFile(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

// ---------------------------------------------------------------- instance

FileUtils* FileUtils::getInstance()
{
    // The main thread gets an uncounted pointer. That holds because replaced instances are freed
    // on the same thread, but the pointer must not be kept across setDelegate followed by
    // collectReplacedInstances.
    if (isMainThread()) {
        FileUtils* raw = s_raw.load(std::memory_order_acquire);
        if (raw) {
            return raw;
        }
        std::lock_guard<std::mutex> lock(s_mutex);
        ensureInstanceLocked();
        return s_current.get();
    }
    std::shared_ptr<FileUtils> current;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        ensureInstanceLocked();
        current = s_current;
    }
    // Adds a reference only when the instance has changed since this thread's last call, so
    // repeated calls do not grow the list.
    if (t_held.empty() || t_held.back() != current) {
        t_held.push_back(current);
    }
    return current.get();
}

// Takes ownership of the delegate, which must come from new and must not be deleted by the caller.
// init is not called on it here.
void FileUtils::setDelegate(FileUtils* delegate)
{
    // Called for its side effect of recording the main thread. It has to come before the lock
    // below because it may take the same mutex.
    isMainThread();
    std::lock_guard<std::mutex> lock(s_mutex);
    // Installing the current instance again must do nothing: a second shared_ptr made from the
    // same raw pointer would free it twice.
    if (s_current.get() == delegate) {
        return;
    }
    if (s_current) {
        s_replaced.push_back(std::move(s_current));
    }
    s_current.reset(delegate);
    s_raw.store(delegate, std::memory_order_release);
}

void FileUtils::collectReplacedInstances()
{
    // Declared outside the locked block so that the destructors run after s_mutex is released; one
    // that called getInstance under the lock would deadlock.
    std::vector<std::shared_ptr<FileUtils>> unused;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        if (s_replaced.empty()) {
            return;
        }
        for (auto it = s_replaced.begin(); it != s_replaced.end();) {
            // A count of 1 means only s_replaced still refers to it. The count cannot rise again,
            // because getInstance hands out s_current alone.
            if (it->use_count() == 1) {
                unused.push_back(std::move(*it));
                it = s_replaced.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Freed here, outside the lock.
}

FileUtils::FileUtils() = default;

FileUtils::~FileUtils() = default;

bool FileUtils::init()
{
    const char* env = std::getenv("QUILLMOOR_RESOURCES");
    if (env && *env) {
        _resourceRoot = withSlash(env);
    } else {
        _resourceRoot = executableFolder() + "resources/";
    }
    // Starts the list afresh, so a second init does not pile up duplicates. The resource root
    // comes first and therefore wins over generated/ when both hold the same name.
    _searchPaths.clear();
    _searchPaths.push_back(_resourceRoot);
    // Content that the build generates (sounds, skeletons, pictures) lives beside the
    // executable in generated/, read as a second root after the resources.
    const std::string generated = executableFolder() + "generated/";
    if (isDirectoryExist(generated)) {
        _searchPaths.push_back(generated);
    }
    return true;
}

void FileUtils::setDefaultResourceRootPath(const std::string& path)
{
    std::string root = withSlash(path);
    // Swaps the old root where it stands, so its priority is kept. Entries that addSearchPath
    // built from the old root are already full paths and stay as they are.
    for (std::string& p : _searchPaths) {
        if (p == _resourceRoot) {
            p = root;
        }
    }
    // Assigned after the loop, which still needs the old root to compare with.
    _resourceRoot = root;
    if (_searchPaths.empty()) {
        _searchPaths.push_back(_resourceRoot);
    }
}

void FileUtils::setSearchPaths(const std::vector<std::string>& searchPaths)
{
    _searchPaths.clear();
    for (const std::string& p : searchPaths) {
        addSearchPath(p, false);
    }
    // The resource root stays searchable whatever list is given. It goes last, with the lowest
    // priority, unless the list placed it itself, for instance through an empty entry.
    if (std::find(_searchPaths.begin(), _searchPaths.end(), _resourceRoot) == _searchPaths.end()) {
        _searchPaths.push_back(_resourceRoot);
    }
}

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    // With the root "/g/resources/", "hd" becomes "/g/resources/hd/". The closing slash lets
    // lookups join by plain concatenation and makes "hd" and "hd/" count as duplicates.
    std::string full = isAbsolutePath(path) ? withSlash(path) : withSlash(_resourceRoot + path);
    // A path already listed keeps its position, even when front is true.
    if (std::find(_searchPaths.begin(), _searchPaths.end(), full) != _searchPaths.end()) {
        return;
    }
    if (front) {
        _searchPaths.insert(_searchPaths.begin(), full);
    } else {
        _searchPaths.push_back(full);
    }
}

// ---------------------------------------------------------------- lookup

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty()) {
        return "";
    }
    // Returned without checking the disk, so a non-empty result proves existence only for relative
    // names.
    if (isAbsolutePath(filename)) {
        return filename;
    }
    // The first folder that holds the file wins, so earlier entries override later ones.
    for (const std::string& searchPath : _searchPaths) {
        std::string candidate = searchPath + filename;
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    if (filename.empty()) {
        return false;
    }
    // Needs its own disk check because fullPathForFilename passes absolute names through
    // unchecked.
    if (isAbsolutePath(filename)) {
        return isRegularFile(filename);
    }
    return !fullPathForFilename(filename).empty();
}

bool FileUtils::isAbsolutePath(const std::string& path) const
{
    return !path.empty() && path[0] == '/';
}

// A relative folder is resolved against the resource root alone; the other search paths are not
// tried.
bool FileUtils::isDirectoryExist(const std::string& dirPath) const
{
    if (dirPath.empty()) {
        return false;
    }
    std::string path = isAbsolutePath(dirPath) ? dirPath : _resourceRoot + dirPath;
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

long FileUtils::getFileSize(const std::string& filepath) const
{
    std::string full = fullPathForFilename(filepath);
    if (full.empty()) {
        return -1;
    }
    struct stat st;
    if (::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return -1;
    }
    return static_cast<long>(st.st_size);
}

// ---------------------------------------------------------------- reading

bool FileUtils::readFileFromDisk(const std::string& fullPath, Data* out) const
{
    // Cleared first, so every failure below leaves out empty.
    out->clear();
    if (fullPath.empty()) {
        return false;
    }
    FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    struct stat st;
    // Asks the open handle rather than the path, so the size belongs to the file being read. It
    // also turns away folders, which fopen can open for reading on Linux.
    if (::fstat(fileno(file), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(file);
        return false;
    }
    size_t size = static_cast<size_t>(st.st_size);
    if (size == 0) {
        std::fclose(file);
        return true; // an empty file reads as empty data
    }
    // Allocated with malloc because getFileData passes such a buffer on to callers, who release it
    // with free.
    auto* bytes = static_cast<unsigned char*>(std::malloc(size));
    if (bytes == nullptr) {
        std::fclose(file);
        log("FileUtils: out of memory reading %s", fullPath.c_str());
        return false;
    }
    size_t read = std::fread(bytes, 1, size, file);
    std::fclose(file);
    // Happens when the file shrinks after fstat or the read fails; a partial file is never handed
    // on.
    if (read != size) {
        std::free(bytes);
        log("FileUtils: short read of %s", fullPath.c_str());
        return false;
    }
    out->fastSet(bytes, static_cast<ssize_t>(size));
    return true;
}

// The read's result is dropped: a missing file, a failed read and an empty file all come back as
// empty data.
Data FileUtils::getDataFromFile(const std::string& filename) const
{
    Data data;
    readFileFromDisk(fullPathForFilename(filename), &data);
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const
{
    Data data = getDataFromFile(filename);
    if (data.isNull()) {
        return "";
    }
    // The length is passed along, so zero bytes inside the file do not cut the string short.
    return std::string(reinterpret_cast<const char*>(data.getBytes()), static_cast<size_t>(data.getSize()));
}

unsigned char* FileUtils::getFileData(const std::string& filename, const char*, ssize_t* size) const
{
    Data data = getDataFromFile(filename);
    ssize_t n = 0;
    unsigned char* bytes = data.takeBuffer(&n);
    if (size) {
        *size = bytes ? n : 0;
    }
    return bytes;
}

// ---------------------------------------------------------------- writing

std::string FileUtils::getWritablePath() const
{
    std::string path;
    const char* home = std::getenv("QUILLMOOR_HOME");
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The first variable that is set and not empty decides. It names the game's own folder, while
    // the other two name shared places and get a subfolder. Without a usable HOME the path falls
    // under /tmp.
    if (home && *home) {
        path = withSlash(home);
    } else if (xdg && *xdg) {
        path = withSlash(xdg) + "Quillmoor/";
    } else {
        const char* user = std::getenv("HOME");
        path = withSlash(user && *user ? user : "/tmp") + ".local/share/Quillmoor/";
    }
    if (!isDirectoryExist(path)) {
        createDirectory(path);
    }
    return path;
}

bool FileUtils::writeStringToFile(const std::string& dataStr, const std::string& fullPath) const
{
    Data data;
    data.copy(reinterpret_cast<const unsigned char*>(dataStr.data()), static_cast<ssize_t>(dataStr.size()));
    // Goes through the virtual writeDataToFile, so a subclass that overrides it handles strings as
    // well.
    return writeDataToFile(data, fullPath);
}

// Written to a temporary file first and renamed into place, so a crash never leaves half a file.
bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) const
{
    if (fullPath.empty()) {
        return false;
    }
    // Placed beside the target so that rename stays within one file system, where it replaces the
    // file in one step.
    std::string temp = fullPath + ".tmp";
    FILE* file = std::fopen(temp.c_str(), "wb");
    if (file == nullptr) {
        log("FileUtils: cannot write %s: %s", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    size_t size = data.isNull() ? 0 : static_cast<size_t>(data.getSize());
    bool ok = size == 0 || std::fwrite(data.getBytes(), 1, size, file) == size;
    // The call stands before "&& ok" on purpose: each step runs even after an earlier failure, so
    // the file is always closed. fflush must precede fsync, which can only push out what has
    // already left the stdio buffer.
    ok = (std::fflush(file) == 0) && ok;
    ok = (::fsync(fileno(file)) == 0) && ok;
    ok = (std::fclose(file) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), fullPath.c_str()) != 0) {
        log("FileUtils: failed writing %s", fullPath.c_str());
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

// Also false when there is nothing to remove. unlink does not remove folders.
bool FileUtils::removeFile(const std::string& filepath) const
{
    return ::unlink(filepath.c_str()) == 0;
}

bool FileUtils::renameFile(const std::string& path, const std::string& oldname, const std::string& name) const
{
    std::string folder = withSlash(path);
    return renameFile(folder + oldname, folder + name);
}

// An existing file at the new path is replaced without notice.
bool FileUtils::renameFile(const std::string& oldfullpath, const std::string& newfullpath) const
{
    if (std::rename(oldfullpath.c_str(), newfullpath.c_str()) != 0) {
        log("FileUtils: cannot rename %s to %s: %s", oldfullpath.c_str(), newfullpath.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool FileUtils::createDirectory(const std::string& dirPath) const
{
    if (dirPath.empty()) {
        return false;
    }
    std::error_code ec;
    // The error code is not examined; the stat below decides. A folder that already existed
    // therefore gives true, and a regular file in its place gives false.
    std::filesystem::create_directories(dirPath, ec);
    struct stat st;
    return ::stat(dirPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Deletes the folder with everything in it. A folder that does not exist counts as success, since
// remove_all reports no error for it.
bool FileUtils::removeDirectory(const std::string& dirPath) const
{
    if (dirPath.empty()) {
        return false;
    }
    std::error_code ec;
    std::filesystem::remove_all(dirPath, ec);
    return !ec;
}

} // namespace engine
