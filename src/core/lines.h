#pragma once
// A 1-based text array that grows on write, as the program's line arrays (MessageLines, HeadLines) are
// used: reading past the end gives "".
#include <QString>
#include <vector>

namespace numaris::core {

class TextLines {
  public:
    QString& operator[](int i) {
        if (i < 0) i = 0;
        if (static_cast<size_t>(i) >= v_.size()) v_.resize(static_cast<size_t>(i) + 1);
        return v_[static_cast<size_t>(i)];
    }
    QString at(int i) const {
        return (i >= 0 && static_cast<size_t>(i) < v_.size()) ? v_[static_cast<size_t>(i)] : QString();
    }
    void clear() { v_.clear(); }
    int size() const { return static_cast<int>(v_.size()); }

  private:
    std::vector<QString> v_;
};

}  // namespace numaris::core
