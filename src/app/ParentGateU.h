// What a grown-up does to pass where a child may not: the parent password when one is set,
// else the grown-up gate of the platform.
#pragma once

// True once the right password was typed or the gate was passed; a wrong password is said to
// be wrong and asked again, Cancel or an empty answer gives up.
bool PassParentGate();
