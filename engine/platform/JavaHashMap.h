#pragma once
// "java.util.HashMap" for the Java side: new(), put(Object, Object) -> Object
// (the value it replaced, or null), get(Object) -> Object, remove(Object) -> Object,
// containsKey(Object) -> boolean, size() -> int, clear(). Keys are equal when
// they are the same Java value (texts by content, objects by identity).

namespace engine {

class JavaRuntime;

void DefineJavaHashMap(JavaRuntime& runtime);

}  // namespace engine
