/*
 * Wraps std::vector for pointers with retain() and release(), keeping one rule: each slot owns one
 * reference to its object. Adding retains, removing releases, copying retains everything again,
 * and moving or swapping hands references over without touching the counts. Indexes are not
 * checked, and null must not be added, since retain() is called through the pointer.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <sys/types.h>
#include <vector>

namespace engine {

/// A vector of reference-counted objects that retains what it holds (children, actions).
template <class T>
class Vector {
public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;
    using reverse_iterator = typename std::vector<T>::reverse_iterator;
    using const_reverse_iterator = typename std::vector<T>::const_reverse_iterator;

    Vector() = default;
    explicit Vector(size_t capacity) { _data.reserve(capacity); }
    Vector(std::initializer_list<T> list) { for (T o : list) pushBack(o); }
    // The raw copy brings only pointers, so the new slots take their own references afterwards.
    Vector(const Vector& other) : _data(other._data) { retainAll(); }
    // Takes over the slots with their references; the moved-from vector is left empty, so its
    // destructor releases nothing.
    Vector(Vector&& other) noexcept : _data(std::move(other._data)) {}
    ~Vector() { clear(); }
    Vector& operator=(const Vector& other)
    {
        if (this != &other) {
            // Takes the references for the slots copied below, which is why _data is then assigned
            // without retaining.
            other.retainAllConst();
            clear();
            _data = other._data;
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept
    {
        if (this != &other) {
            // The old objects must be released here; assigning over _data would drop their
            // pointers but not their references.
            clear();
            _data = std::move(other._data);
        }
        return *this;
    }

    iterator begin() { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator begin() const { return _data.begin(); }
    const_iterator end() const { return _data.end(); }
    reverse_iterator rbegin() { return _data.rbegin(); }
    reverse_iterator rend() { return _data.rend(); }
    const_reverse_iterator rbegin() const { return _data.rbegin(); }
    const_reverse_iterator rend() const { return _data.rend(); }

    size_t size() const { return _data.size(); }
    ssize_t ssize() const { return static_cast<ssize_t>(_data.size()); }
    bool empty() const { return _data.empty(); }
    void reserve(size_t n) { _data.reserve(n); }
    size_t capacity() const { return _data.capacity(); }
    T at(size_t index) const { return _data[index]; }
    T front() const { return _data.front(); }
    T back() const { return _data.back(); }
    T operator[](size_t index) const { return _data[index]; }
    bool contains(T object) const { return std::find(_data.begin(), _data.end(), object) != _data.end(); }
    ssize_t getIndex(T object) const
    {
        auto it = std::find(_data.begin(), _data.end(), object);
        return it == _data.end() ? -1 : static_cast<ssize_t>(it - _data.begin());
    }
    const std::vector<T>& data() const { return _data; }
    // Changes made through this reference bypass the counting, so the caller must keep one
    // reference per slot.
    std::vector<T>& mutableData() { return _data; }

    void pushBack(T object) { object->retain(); _data.push_back(object); }
    void pushBack(const Vector& other) { for (T o : other._data) pushBack(o); }
    void insert(size_t index, T object) { object->retain(); _data.insert(_data.begin() + index, object); }
    void popBack() { T last = _data.back(); _data.pop_back(); last->release(); }
    void eraseObject(T object)
    {
        // Finds only the first match; an object stored twice keeps its other slot and reference.
        auto it = std::find(_data.begin(), _data.end(), object);
        if (it != _data.end()) {
            _data.erase(it);
            object->release();
        }
    }
    iterator erase(iterator position) { T o = *position; auto r = _data.erase(position); o->release(); return r; }
    iterator erase(size_t index) { return erase(_data.begin() + index); }
    void replace(size_t index, T object)
    {
        // Retain before release, so putting the same object back into its slot cannot destroy it.
        object->retain();
        _data[index]->release();
        _data[index] = object;
    }
    void swap(size_t a, size_t b) { std::swap(_data[a], _data[b]); }
    void clear()
    {
        // Empties _data before releasing: a destructor that reaches back into this vector then
        // finds it empty rather than half released.
        std::vector<T> old;
        old.swap(_data);
        for (T o : old) o->release();
    }

private:
    void retainAll() { for (T o : _data) o->retain(); }
    void retainAllConst() const { for (T o : _data) o->retain(); }

    std::vector<T> _data;
};

} // namespace engine
