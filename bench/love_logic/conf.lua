-- The logic benchmark needs neither a window nor sound: only the game loop's Lua.
function love.conf(t)
    t.identity = "pondra-bench-logic"
    t.console = false
    t.window = nil
    t.modules.audio = false
    t.modules.data = false
    t.modules.font = false
    t.modules.graphics = false
    t.modules.image = false
    t.modules.joystick = false
    t.modules.keyboard = false
    t.modules.mouse = false
    t.modules.physics = false
    t.modules.sound = false
    t.modules.system = false
    t.modules.thread = false
    t.modules.touch = false
    t.modules.video = false
    t.modules.window = false
end
