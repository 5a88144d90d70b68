#pragma once

#include <utility>

namespace Arcsketcher {

// Gives a variable a value for as long as it lives and then the value it had
// before, also when an exception leaves the scope.
template<class T>
class TemporaryChange {
public:
    TemporaryChange(T& variable, T value)
        : m_variable(variable)
        , m_old_value(std::exchange(variable, std::move(value)))
    {
    }
    ~TemporaryChange() { m_variable = std::move(m_old_value); }

    TemporaryChange(TemporaryChange const&) = delete;
    TemporaryChange& operator=(TemporaryChange const&) = delete;

private:
    T& m_variable;
    T m_old_value;
};

}
