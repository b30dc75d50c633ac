-- The logic scene of bench/bench_logic.cpp written as a LÖVE game would write it: 2,000
-- objects, each with an update method, a looping ease-in-out tween (of a value, or of its
-- position) and a coroutine that loops waiting 0.25-0.34 s; 600 frames of 1/60 s.
-- `love bench/love_logic value|move` prints the CPU seconds of the 600 frames alone and the
-- number of times the loops woke, which the C++ side compares with its own.

local OBJECTS = 2000
local FRAMES = 600
local DT = 1 / 60

local time = 0

-- Objects ------------------------------------------------------------------------------

local Thing = {}
Thing.__index = Thing

function Thing.new(i)
    local self = setmetatable({}, Thing)
    self.x = -10 + (i % 50) * 0.4
    self.y = -10 + math.floor(i / 50) * 0.5
    self.value = 0
    self.age = 0
    self.ticks = 0
    return self
end

function Thing:update(dt)
    self.age = self.age + dt
end

-- Tweens -------------------------------------------------------------------------------

local function inOutQuad(t)
    if t < 0.5 then return 2 * t * t end
    local u = -2 * t + 2
    return 1 - u * u * 0.5
end

local tweens = {}

local function tweenValue(subject, from, to, duration)
    tweens[#tweens + 1] = {subject = subject, elapsed = 0, duration = duration,
                           from = from, span = to - from, move = false}
end

local function tweenMove(subject, x, y, duration)
    tweens[#tweens + 1] = {subject = subject, elapsed = 0, duration = duration,
                           fromX = subject.x, fromY = subject.y,
                           spanX = x - subject.x, spanY = y - subject.y, move = true}
end

-- Plays back and forth for ever.
local function stepTweens(dt)
    for i = 1, #tweens do
        local tw = tweens[i]
        tw.elapsed = tw.elapsed + dt
        local plays = tw.elapsed / tw.duration
        local whole = math.floor(plays)
        local f = plays - whole
        if whole % 2 == 1 then f = 1 - f end
        local e = inOutQuad(f)
        local s = tw.subject
        if tw.move then
            s.x = tw.fromX + tw.spanX * e
            s.y = tw.fromY + tw.spanY * e
        else
            s.value = tw.from + tw.span * e
        end
    end
end

-- Timed loops --------------------------------------------------------------------------

local loops = {}

local function wait(seconds)
    coroutine.yield(seconds)
end

local function startLoop(fn)
    local loop = {co = coroutine.create(fn), wakeAt = 0}
    local _, seconds = coroutine.resume(loop.co)
    loop.wakeAt = time + seconds
    loops[#loops + 1] = loop
end

local function resumeDue()
    for i = 1, #loops do
        local loop = loops[i]
        if time >= loop.wakeAt - 1e-9 then
            local _, seconds = coroutine.resume(loop.co)
            loop.wakeAt = time + seconds
        end
    end
end

-- The run ------------------------------------------------------------------------------

function love.load(args)
    local kind = args[1] or "value"
    local things = {}
    for i = 0, OBJECTS - 1 do
        local thing = Thing.new(i)
        things[#things + 1] = thing
        local duration = 0.5 + (i % 7) * 0.1
        if kind == "move" then
            tweenMove(thing, thing.x + 1, thing.y + 1, duration)
        else
            tweenValue(thing, 0, 1, duration)
        end
        local pause = 0.25 + 0.01 * (i % 10)
        startLoop(function()
            while true do
                wait(pause)
                thing.ticks = thing.ticks + 1
            end
        end)
    end

    local start = os.clock()
    for _ = 1, FRAMES do
        time = time + DT
        for i = 1, #things do things[i]:update(DT) end
        resumeDue()
        stepTweens(DT)
    end
    local seconds = os.clock() - start

    local ticks = 0
    for i = 1, #things do ticks = ticks + things[i].ticks end
    io.write(string.format("seconds %.9f ticks %d\n", seconds, ticks))
    io.stdout:flush()
    os.exit(0)
end
